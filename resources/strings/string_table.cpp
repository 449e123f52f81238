/*
 * Turns a string number into its stored text. The texts live in one constant array of number and
 * text pairs, and a compile-time check keeps the array sorted by number. stringText then finds a
 * number by binary search, without building a map or allocating anything. QT_TRANSLATE_NOOP only
 * marks a literal for the translation tools and yields the literal unchanged, so every text
 * returned here is the Spanish source text. A number missing from the table gives an empty view
 * rather than an error.
 */
#include "strings/string_table.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <iterator>

namespace {

// One table row. Keeping it a plain aggregate of an int and a string_view lets the whole table be
// constexpr, which the sortedness check below needs.
struct Entry
{
    // The number code uses to ask for the text. It is the only key searched on, and rows must stay
    // in ascending order of it.
    int id;
    // A view over a string literal. Literals have static storage, so every view handed out by
    // stringText stays valid for the whole run and never needs to be copied or freed.
    std::string_view text;
};

// Sorted by number. Texts are the program's own Spanish texts, byte for byte:
// trailing blanks and odd spellings are part of them. The texts a user reads
// are marked for the translation catalogues (resources/translations, filled by
// lupdate from these marks); names of files, fonts and locales are not, so they
// read the same in every language.
constexpr Entry kEntries[] = {
    {101, QT_TRANSLATE_NOOP("StringTable", "&Acerca de NALVO Quillmere")},
    {102, "qxqmpl.ini"},
    {112,
     QT_TRANSLATE_NOOP("StringTable", "Archivo seleccionado no válido para el ajuste de color.")},
    {113, QT_TRANSLATE_NOOP("StringTable", "Archivo de la tabla de ajustes RGB no válido. ")},
    {114, QT_TRANSLATE_NOOP("StringTable", "No coincide la versión del archivo.")},
    {115,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "No hay ningún efecto para esta impresión. ¿Quiere ejecutar NALVO Corvanta y confirmar "
         "el archivo ? ")},
    {116, QT_TRANSLATE_NOOP("StringTable", "No se puede abrir el archivo.")},
    {117, QT_TRANSLATE_NOOP("StringTable", "No se puede cargar el cursor.")},
    {118, QT_TRANSLATE_NOOP("StringTable", "***Sin Ajustes***")},
    {120, QT_TRANSLATE_NOOP("StringTable", "Nombre de archivo no especificado.")},
    // The second line lists the characters the name check refuses, under the first line's text.
    {121, QT_TRANSLATE_NOOP("StringTable", "Hay caracteres no válidos en el nombre de archivo.\n"
                                           "                               / \\ : * ? \" < > | .")},
    {124, QT_TRANSLATE_NOOP("StringTable", "No existe la impresora.")},
    {125, QT_TRANSLATE_NOOP("StringTable", "Memoria insuficiente.")},
    {126, QT_TRANSLATE_NOOP("StringTable", "No se ha encontrado la tabla de parches.")},
    {127, QT_TRANSLATE_NOOP("StringTable", "No se puede crear el archivo.")},
    {128, QT_TRANSLATE_NOOP("StringTable", "¿Guardar el archivo en el disco?")},
    {129, QT_TRANSLATE_NOOP("StringTable", "¿Está seguro que quiere borrar este archivo?")},
    {130, QT_TRANSLATE_NOOP("StringTable",
                            "Este archivo se utiliza en el archivo de ajustes, ¿quiere borrarlo?")},
    {131, QT_TRANSLATE_NOOP(
              "StringTable",
              "Este archivo ya existe. ¿Está seguro que quiere reemplazar el archivo existente por "
              "este otro archivo?")},
    {133, "NALVO Quillmere"},
    {134, QT_TRANSLATE_NOOP("StringTable", "Guarde el archivo.")},
    {135,
     QT_TRANSLATE_NOOP("StringTable", "Este programa se ejecuta con permisos de administrador.")},
    {136, QT_TRANSLATE_NOOP("StringTable", "No se soporta este sistema operativo.")},
    {137, QT_TRANSLATE_NOOP("StringTable", "No se puede leer el archivo.")},
    {138, QT_TRANSLATE_NOOP("StringTable", "No bitmap file.")},
    {140, QT_TRANSLATE_NOOP("StringTable", "Debe seleccionar cpmo mínimo un punto de ajuste.")},
    {141, QT_TRANSLATE_NOOP("StringTable", "No se puede entrar el registro.")},
    {142, QT_TRANSLATE_NOOP(
              "StringTable",
              "No se puede hacer un balance de grises ni un ajuste de tono mientras se imprime.")},
    {143, QT_TRANSLATE_NOOP("StringTable", "No se puede crear la carpeta.")},
    {144, QT_TRANSLATE_NOOP("StringTable", "Archivo no encontrado.")},
    {146, QT_TRANSLATE_NOOP("StringTable", "No se puede borrar este archivo.")},
    {147, QT_TRANSLATE_NOOP("StringTable", "No se puede guardar en el disco.")},
    {148, QT_TRANSLATE_NOOP("StringTable", "No se puede iniciar el trabajo de impresión.")},
    {149, QT_TRANSLATE_NOOP("StringTable", "No se puede crear la ventana.")},
    {150, QT_TRANSLATE_NOOP("StringTable", "No se puede abrir la impresora.")},
    {158, QT_TRANSLATE_NOOP("StringTable", "No se puede leer el registro.")},
    {159, QT_TRANSLATE_NOOP("StringTable", "No se puede leer el archivo de imágenes.")},
    {160, QT_TRANSLATE_NOOP("StringTable", "No se puede sobreescribir el archivo original.")},
    {161,
     QT_TRANSLATE_NOOP(
         "StringTable",
         "Seleccione el filtro de Tono de Grises inferior para aplicar al archivo original sin "
         "ningún Ajuste de Balance de Grises.")},
    {162, QT_TRANSLATE_NOOP("StringTable", "QXDI API error.")},
    {166, QT_TRANSLATE_NOOP("StringTable", "No se puede imprimir.")},
    {167, "Original"},
    {168, "Neutro"},
    {169, QT_TRANSLATE_NOOP("StringTable", "Ro&jo")},
    {170, QT_TRANSLATE_NOOP("StringTable", "Ver&de")},
    {171, QT_TRANSLATE_NOOP("StringTable", "A&zul")},
    {172, QT_TRANSLATE_NOOP("StringTable", "Ciá&n")},
    {173, QT_TRANSLATE_NOOP("StringTable", "Magen&ta")},
    {174, QT_TRANSLATE_NOOP("StringTable", "Amari&llo")},
    {175, QT_TRANSLATE_NOOP("StringTable",
                            "Nota: Limpie y alinee su impresora antes de usar esta utilidad.")},
    {176, QT_TRANSLATE_NOOP("StringTable", "Impresora :")},
    {177, QT_TRANSLATE_NOOP("StringTable", "Papel :")},
    {178, QT_TRANSLATE_NOOP("StringTable", "Nombre Archivo :")},
    {179, QT_TRANSLATE_NOOP("StringTable", "Comentario :")},
    {180, QT_TRANSLATE_NOOP("StringTable", "Tipo de Grises :")},
    {181, QT_TRANSLATE_NOOP("StringTable", "Mostrar Grises")},
    {182, QT_TRANSLATE_NOOP("StringTable", "Fecha Creación Archivo :")},
    {183, QT_TRANSLATE_NOOP("StringTable", "Imprimir fecha :")},
    {184, QT_TRANSLATE_NOOP("StringTable", "Balance de Grises :")},
    {185, QT_TRANSLATE_NOOP("StringTable", "Tono de Grises :")},
    {186, QT_TRANSLATE_NOOP("StringTable", "Realineación")},
    {187, "General"},
    {188, "Arial"},
    {189, QT_TRANSLATE_NOOP("StringTable", "Estándar")},
    {190, QT_TRANSLATE_NOOP("StringTable", "Detalles")},
    {191, "1034"},
    {192, "MS Sans Serif"},
    {193, "OtherPrinter"},
    {194, "SamplePic.jpg"},
    // What a screen reader says of controls that show no caption of their own.
    {400, QT_TRANSLATE_NOOP("StringTable", "Sin puntos")},
    {401, QT_TRANSLATE_NOOP("StringTable", "Punto %1 de %2: X %3, Y %4")},
    {402, QT_TRANSLATE_NOOP("StringTable", "Vista previa")},
    {403, QT_TRANSLATE_NOOP("StringTable", "Tiras de grises con el balance de grises aplicado; las "
                                           "marcas señalan los puntos de gris en uso.")},
    {404, QT_TRANSLATE_NOOP("StringTable", "Tiras de grises corregidas con las tres curvas.")},
    {405, QT_TRANSLATE_NOOP("StringTable", "Tiras de grises del balance de grises con el tono de "
                                           "grises aplicado, sobre las del balance solo.")},
    {406, QT_TRANSLATE_NOOP("StringTable", "Imagen de prueba")},
    {407, QT_TRANSLATE_NOOP("StringTable",
                            "La hoja de prueba con la imagen de prueba, como se imprime.")},
    {408, QT_TRANSLATE_NOOP("StringTable", "La imagen de prueba ajustada al ancho; la barra de su "
                                           "derecha la desplaza.")},
    {409, QT_TRANSLATE_NOOP("StringTable", "Emblema del producto")},
    {410, QT_TRANSLATE_NOOP("StringTable", "Punto de gris %1 %")},
    {411, QT_TRANSLATE_NOOP("StringTable", "Punto de gris sin usar")},
    // The program's own questions and notices beyond the stored texts.
    {450,
     QT_TRANSLATE_NOOP("StringTable",
                       "Los cambios no guardados se perderán. ¿Volver a la ventana principal?")},
    {451, QT_TRANSLATE_NOOP("StringTable",
                            "La impresora no está lista: el trabajo esperará en la cola hasta que "
                            "lo esté. ¿Enviarlo de todos modos?")},
    {452, QT_TRANSLATE_NOOP("StringTable", "La impresora no acepta trabajos.")},
    {453, QT_TRANSLATE_NOOP("StringTable", "El trabajo de impresión no se ha impreso.")},
    {454, QT_TRANSLATE_NOOP("StringTable",
                            "El trabajo de impresión está retenido y no se imprimirá hasta que "
                            "se libere.")},
    // The check chart and the second look.
    {600, QT_TRANSLATE_NOOP("StringTable", "Carta de comprobación")},
    {601, QT_TRANSLATE_NOOP("StringTable", "Escriba el número del parche que se ve neutro en la "
                                           "carta de comprobación para el punto de gris %1 %.")},
    {602, QT_TRANSLATE_NOOP("StringTable",
                            "%1 es un número de la carta de referencia. Escriba el número que "
                            "lee en la carta de comprobación: para el punto de gris %2 % va de "
                            "%3 a %4.")},
    {603, QT_TRANSLATE_NOOP("StringTable",
                            "%1 es un número del punto de gris %2 %. Para el punto de gris %3 % "
                            "la carta de comprobación va de %4 a %5.")},
    {604, QT_TRANSLATE_NOOP("StringTable", "La carta de comprobación no tiene el número %1. Para "
                                           "el punto de gris %2 % va de %3 a %4.")},
    {605, QT_TRANSLATE_NOOP("StringTable",
                            "Las retículas han cambiado desde que se imprimió la carta de "
                            "comprobación. Imprima una nueva carta de comprobación.")},
    {606, QT_TRANSLATE_NOOP("StringTable", "el mismo color")},
    {607,
     QT_TRANSLATE_NOOP("StringTable", "vecinos: el ojo es tan seguro como fina es la retícula")},
    {608, QT_TRANSLATE_NOOP("StringTable", "separados: vuelva a mirar con luz estable, o "
                                           "realinee alrededor de ambos")},
    {609, QT_TRANSLATE_NOOP("StringTable", "%1 %: distancia %2; rojo %3, verde %4, azul %5; %6")},
    {610, QT_TRANSLATE_NOOP("StringTable",
                            "La segunda elección del punto de gris %1 % está fuera de la primera "
                            "carta: no se puede tomar; realinee alrededor de ella.")},
    {611, QT_TRANSLATE_NOOP("StringTable", "Las dos miradas eligieron el mismo color en cada "
                                           "punto.")},
    {612, QT_TRANSLATE_NOOP("StringTable", "El punto más alejado: %1 %, a distancia %2.")},
    {700, QT_TRANSLATE_NOOP("StringTable", "Antes :")},
    {701, QT_TRANSLATE_NOOP("StringTable", "Después :")},
    {702, QT_TRANSLATE_NOOP("StringTable", "antes")},
    {703, QT_TRANSLATE_NOOP("StringTable", "después")},
    {704, QT_TRANSLATE_NOOP("StringTable", "Sin balance de grises")},
    {705, QT_TRANSLATE_NOOP("StringTable", "Hoja de prueba antes/después")},
    {706, QT_TRANSLATE_NOOP("StringTable",
                            "La mitad izquierda (antes) se imprime con:")},
    {710, QT_TRANSLATE_NOOP("StringTable", "verde")},
    {711, QT_TRANSLATE_NOOP("StringTable", "cian")},
    {712, QT_TRANSLATE_NOOP("StringTable", "azul")},
    {713, QT_TRANSLATE_NOOP("StringTable", "magenta")},
    {714, QT_TRANSLATE_NOOP("StringTable", "rojo")},
    {715, QT_TRANSLATE_NOOP("StringTable", "amarillo")},
    {716, QT_TRANSLATE_NOOP("StringTable", "centro")},
    {720, QT_TRANSLATE_NOOP("StringTable",
                            "Todos los centros se ven neutros: la corrección se mantiene.")},
    {721, QT_TRANSLATE_NOOP("StringTable", "%1 %: se ve neutro el vecino %2 (%3): el gris se ha "
                                           "desviado hacia el %4, más o menos un paso.")},
    {722, QT_TRANSLATE_NOOP("StringTable", "Realinee el balance de grises en esos puntos.")},
    {723, QT_TRANSLATE_NOOP("StringTable", "Verificación guardada: %1.")},
    {724, QT_TRANSLATE_NOOP("StringTable", "No hay un archivo de balance de grises en uso: la "
                                           "verificación no se puede guardar.")},
    {730, QT_TRANSLATE_NOOP("StringTable", "Fecha")},
    {731, QT_TRANSLATE_NOOP("StringTable", "Archivo")},
    {732, QT_TRANSLATE_NOOP("StringTable",
                            "Todavía no hay verificaciones para esta impresora y este papel.")},
    {733, QT_TRANSLATE_NOOP("StringTable", "Exportar el historial")},
    {734, QT_TRANSLATE_NOOP("StringTable", "Historial %1 %2.png")},
    {735, QT_TRANSLATE_NOOP("StringTable",
                            "Una fila por punto de gris y una columna por verificación; el punto "
                            "se aparta del centro hacia el vecino que se veía neutro.")},
    {736, QT_TRANSLATE_NOOP("StringTable", "Comprobación")},
    {737, QT_TRANSLATE_NOOP("StringTable", "pasos: %1")},
    {738, QT_TRANSLATE_NOOP("StringTable", "Comprobación del archivo en uso, %1 (pasos entre las "
                                           "dos elecciones): %2.")},
    {739, QT_TRANSLATE_NOOP("StringTable",
                            "El archivo en uso no tiene registro de comprobación.")},
};

// std::lower_bound in stringText gives correct answers only on a sorted range. Adding a row out of
// order stops the build here instead of making some lookups quietly return an empty view. The
// comparison is strict, so two rows with the same number still pass; the lookup then always
// returns the first of them.
static_assert(std::is_sorted(std::begin(kEntries), std::end(kEntries),
                             [](const Entry& a, const Entry& b) { return a.id < b.id; }),
              "the string table must stay sorted by number");

} // namespace

// Returns the text stored for a number, or an empty string_view when no row has it. Callers that
// need to tell "absent" from a real text must check for emptiness themselves.
std::string_view stringText(int id)
{
    // Binary search for the first row whose number is not less than the one asked for. The
    // comparator takes the row first and the wanted number second, the argument order lower_bound
    // uses. For example, asking for 119 lands on the row for 120, because 119 lies between 118 and
    // 120. Asking for 800 runs past the last row, 739, and gives the end iterator.
    const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), id,
                                     [](const Entry& e, int wanted) { return e.id < wanted; });
    // Both tests are needed. The end check covers numbers above the largest row. The id comparison
    // covers gaps such as 119 or 145, where lower_bound points at the next higher row rather than
    // a match.
    if (it == std::end(kEntries) || it->id != id)
        return {};
    // The view points straight into the table's literal. No copy is made, and nothing is looked up
    // in the translation catalogues.
    return it->text;
}
