#include "strings/string_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct Entry {
    int id;
    std::string_view text;
};

// Sorted by number. Texts are the program's own Spanish texts, byte for byte:
// trailing blanks and odd spellings are part of them.
constexpr Entry kEntries[] = {
    {101, "&Acerca de NALVO Quillmere"},
    {102, "qxqmpl.ini"},
    {112, "Archivo seleccionado no válido para el ajuste de color."},
    {113, "Archivo de la tabla de ajustes RGB no válido. "},
    {114, "No coincide la versión del archivo."},
    {115, "No hay ningún efecto para esta impresión. ¿Quiere ejecutar NALVO Corvanta y confirmar "
          "el archivo ? "},
    {116, "No se puede abrir el archivo."},
    {117, "No se puede cargar el cursor."},
    {118, "***Sin Ajustes***"},
    {120, "Nombre de archivo no especificado."},
    // The second line lists the characters the name check refuses, under the first line's text.
    {121, "Hay caracteres no válidos en el nombre de archivo.\n"
          "                               / \\ : * ? \" < > | ."},
    {124, "No existe la impresora."},
    {125, "Memoria insuficiente."},
    {126, "No se ha encontrado la tabla de parches."},
    {127, "No se puede crear el archivo."},
    {128, "¿Guardar el archivo en el disco?"},
    {129, "¿Está seguro que quiere borrar este archivo?"},
    {130, "Este archivo se utiliza en el archivo de ajustes, ¿quiere borrarlo?"},
    {131, "Este archivo ya existe. ¿Está seguro que quiere reemplazar el archivo existente por "
          "este otro archivo?"},
    {133, "NALVO Quillmere"},
    {134, "Guarde el archivo."},
    {135, "Este programa se ejecuta con permisos de administrador."},
    {136, "No se soporta este sistema operativo."},
    {137, "No se puede leer el archivo."},
    {138, "No bitmap file."},
    {140, "Debe seleccionar cpmo mínimo un punto de ajuste."},
    {141, "No se puede entrar el registro."},
    {142, "No se puede hacer un balance de grises ni un ajuste de tono mientras se imprime."},
    {143, "No se puede crear la carpeta."},
    {144, "Archivo no encontrado."},
    {146, "No se puede borrar este archivo."},
    {147, "No se puede guardar en el disco."},
    {148, "No se puede iniciar el trabajo de impresión."},
    {149, "No se puede crear la ventana."},
    {150, "No se puede abrir la impresora."},
    {158, "No se puede leer el registro."},
    {159, "No se puede leer el archivo de imágenes."},
    {160, "No se puede sobreescribir el archivo original."},
    {161, "Seleccione el filtro de Tono de Grises inferior para aplicar al archivo original sin "
          "ningún Ajuste de Balance de Grises."},
    {162, "QXDI API error."},
    {166, "No se puede imprimir."},
    {167, "Original"},
    {168, "Neutro"},
    {169, "Ro&jo"},
    {170, "Ver&de"},
    {171, "A&zul"},
    {172, "Ciá&n"},
    {173, "Magen&ta"},
    {174, "Amari&llo"},
    {175, "Nota: Limpie y alinee su impresora antes de usar esta utilidad."},
    {176, "Impresora :"},
    {177, "Papel :"},
    {178, "Nombre Archivo :"},
    {179, "Comentario :"},
    {180, "Tipo de Grises :"},
    {181, "Mostrar Grises"},
    {182, "Fecha Creación Archivo :"},
    {183, "Imprimir fecha :"},
    {184, "Balance de Grises :"},
    {185, "Tono de Grises :"},
    {186, "Realineación"},
    {187, "General"},
    {188, "Arial"},
    {189, "Estándar"},
    {190, "Detalles"},
    {191, "1034"},
    {192, "MS Sans Serif"},
    {193, "OtherPrinter"},
    {194, "SamplePic.jpg"},
    // What a screen reader says of controls that show no caption of their own.
    {400, "Sin puntos"},
    {401, "Punto %1 de %2: X %3, Y %4"},
    {402, "Vista previa"},
    {403, "Tiras de grises con el balance de grises aplicado; las marcas señalan los puntos de "
          "gris en uso."},
    {404, "Tiras de grises corregidas con las tres curvas."},
    {405, "Tiras de grises del balance de grises con el tono de grises aplicado, sobre las del "
          "balance solo."},
    {406, "Imagen de prueba"},
    {407, "La hoja de prueba con la imagen de prueba, como se imprime."},
    {408, "La imagen de prueba ajustada al ancho; la barra de su derecha la desplaza."},
    {409, "Emblema del producto"},
    {410, "Punto de gris %1 %"},
    {411, "Punto de gris sin usar"},
};

static_assert(std::is_sorted(std::begin(kEntries), std::end(kEntries),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }),
              "the string table must stay sorted by number");

} // namespace

std::string_view stringText(int id)
{
    const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), id,
                                     [](const Entry& e, int wanted) { return e.id < wanted; });
    if (it == std::end(kEntries) || it->id != id)
        return {};
    return it->text;
}
