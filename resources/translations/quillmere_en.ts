<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Acerca de NALVO Quillmere</source>
        <translation>About NALVO Quillmere</translation>
    </message>
    <message>
        <source>NALVO Quillmere</source>
        <translation>NALVO Quillmere</translation>
    </message>
    <message>
        <source>Versión %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Ajuste del balance y del tono de grises para impresoras fotográficas de inyección de tinta de gran formato.</source>
        <translation>Gray balance and gray tone adjustment for large-format photo inkjet printers.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Solo root y los miembros del grupo lpadmin, que administran las impresoras, pueden usar el programa. Pida a un administrador que le añada al grupo lpadmin y vuelva a iniciar la sesión.</source>
        <translation>Only root and the members of the group lpadmin, who administer the printers, may use the program. Ask an administrator to add you to the group lpadmin, then log in again.</translation>
    </message>
</context>
<context>
    <name>ChartSending</name>
    <message>
        <source>no acepta trabajos</source>
        <translation>does not accept jobs</translation>
    </message>
    <message>
        <source>detenida o en pausa</source>
        <translation>stopped or paused</translation>
    </message>
    <message>
        <source>sin conexión o apagada</source>
        <translation>off line or switched off</translation>
    </message>
</context>
<context>
    <name>CommandLineAnswer</name>
    <message>
        <source>la opción %1 necesita un valor</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>argumento inesperado %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>Uso: %1 [--help | --version]
</source>
        <translation>Usage: %1 [--help | --version]
</translation>
    </message>
    <message>
        <source>Pruebe --help para saber más.
</source>
        <translation>Try --help for more.
</translation>
    </message>
    <message>
        <source>Balance y tono de grises para impresoras fotográficas de inyección de tinta.

El programa lee sus datos de la carpeta en la que se inicia y guarda en ella
los archivos de ajuste; la orden instalada lo inicia en la carpeta de trabajo
compartida %1/workdir. Solo se ejecuta para root y los miembros del
grupo lpadmin, una copia por usuario: un segundo inicio trae al frente la
ventana de la copia que ya se ejecuta.

Entorno:
  QUILLMERE_REGISTRY_DIR    la carpeta de los ajustes (por omisión
                            %1/registry); si se da, guarda también
                            los ajustes propios del usuario
  XDG_CONFIG_HOME           los ajustes propios del usuario están en su
                            carpeta quillmere (por omisión ~/.config/quillmere)
  QUILLMERE_SPOOLER         cups (por omisión) o virtual:&lt;archivo de impresoras&gt;
  QUILLMERE_SPOOLER_OUTPUT  donde la cola virtual escribe sus trabajos
                            (por omisión output, junto al archivo de impresoras)
  CUPS_SERVER               el servidor CUPS al que se pregunta
                            (por omisión el del sistema)
  CUPS_SERVERROOT           la carpeta de los PPD de las colas del servidor
                            (por omisión /etc/cups)
  XDG_RUNTIME_DIR           donde está el bloqueo de la copia que se ejecuta
                            (por omisión /tmp)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                            el idioma: inglés para una configuración regional
                            inglesa, español para cualquier otra

Opciones:
  -h, --help                muestra este texto y termina
  --version                 muestra la versión y termina
y las opciones de Qt, como -platform NOMBRE o -style NOMBRE.
</source>
        <translation>Gray balance and gray tone calibration for photo inkjet printers.

The program reads its data from the folder it is started in and saves the
adjustment files in it; the installed command starts it in the shared
working folder %1/workdir. It runs only for root and the members of the
group lpadmin, one copy per user: a second start brings the running copy's
window to the front.

Environment:
  QUILLMERE_REGISTRY_DIR    the settings folder (default %1/registry);
                            when set, the user's own settings lie there too
  XDG_CONFIG_HOME           the user's own settings lie in its folder
                            quillmere (default ~/.config/quillmere)
  QUILLMERE_SPOOLER         cups (the default) or virtual:&lt;printers file&gt;
  QUILLMERE_SPOOLER_OUTPUT  where the virtual spooler writes its jobs
                            (default: output, beside the printers file)
  CUPS_SERVER               the CUPS server to ask (default: the system's)
  CUPS_SERVERROOT           the server's folder of queue PPD files
                            (default /etc/cups)
  XDG_RUNTIME_DIR           where the lock of the running copy lies
                            (default /tmp)
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                            the language: English for an English locale,
                            Spanish for any other

Options:
  -h, --help                show this text and end
  --version                 show the version and end
and the options of Qt, such as -platform NAME or -style NAME.
</translation>
    </message>
</context>
<context>
    <name>CorrectionFilter</name>
    <message>
        <source>%1: esta impresión sale sin el balance de grises, porque no se puede usar el archivo %2. Abra %1 y elija otro archivo de balance de grises para esta impresora, o vuelva a guardar el balance de grises.</source>
        <translation>%1: this print comes out without the gray balance, because the file %2 cannot be used. Open %1 and choose another gray balance file for this printer, or save the gray balance again.</translation>
    </message>
</context>
<context>
    <name>CurveEditorPage</name>
    <message>
        <source>Editor de Curvas</source>
        <translation>Curve Editor</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Nombre Arc&amp;hivo :</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>C&amp;omentario :</source>
        <translation>C&amp;omment:</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Cree un punto de control pulsando dos veces sobre una curva, después arrastre el punto de control sólido.</source>
        <translation>Double-click a curve to create a control point, then drag the solid control point.</translation>
    </message>
    <message>
        <source>Haga doble click en los puntos de control sólidos para borrarlos.</source>
        <translation>Double-click a solid control point to delete it.</translation>
    </message>
    <message>
        <source>Seleccione Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Ro&amp;jo</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>Ver&amp;de</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>A&amp;zul</source>
        <translation>Bl&amp;ue</translation>
    </message>
    <message>
        <source>Punto de Control</source>
        <translation>Control Point</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Mo&amp;strar todas las curvas</source>
        <translation>Sho&amp;w all curves</translation>
    </message>
    <message>
        <source>Con I&amp;magen de Prueba</source>
        <translation>With test &amp;picture</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>Pr&amp;int</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Curvas</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Izquierda y Derecha eligen un punto; Arriba y Abajo lo mueven un paso, Re Pág y Av Pág diez pasos, con Ctrl un punto hueco; Insertar o + añade un punto y Suprimir borra un punto sólido.</source>
        <translation>Left and Right choose a point; Up and Down move it one step, Page Up and Page Down ten steps, a hollow point with Ctrl; Insert or + adds a point and Delete removes a solid point.</translation>
    </message>
    <message>
        <source>Rojo</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Color de la curva.</source>
        <translation>Color of the curve.</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>Yellow</translation>
    </message>
</context>
<context>
    <name>ExtraPointAdjustPage</name>
    <message>
        <source>Ajuste 4 Puntos Adicionales</source>
        <translation>4 Extra Points Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Nombre Archivo :</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Comentario :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Compare la carta de los puntos adicionales con la hoja de referencia y, para cada punto, elija el número del parche que se vea neutro. Guarde el archivo antes de imprimir la carta de resultado.</source>
        <translation>Compare the chart of the extra points with the reference sheet and, for each point, choose the number of the patch that looks neutral. Save the file before you print the result chart.</translation>
    </message>
    <message>
        <source>Con i&amp;magen de Prueba</source>
        <translation>With test &amp;picture</translation>
    </message>
    <message>
        <source>&amp;Imprimir la carta de resultado</source>
        <translation>Print the &amp;result chart</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Puntos de grises adicionales (%) :</source>
        <translation>Extra gray points (%):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>95</source>
        <translation>95</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>85</source>
        <translation>85</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>R&amp;ealinear</source>
        <translation>Rea&amp;lign</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Imprime una carta de comprobación de los puntos que se ven aquí: los mismos colores, girados y desplazados, con otros números, para elegir otra vez sin recordar la primera elección. Mírela con luz estable parecida a la del día, con la hoja seca, y aparte la vista un momento entre las dos cartas.</source>
        <translation>Prints a check chart of the points shown here: the same colours, turned and shifted, with other numbers, to pick again without remembering the first pick. Look at it under steady light close to daylight, with the sheet dry, and look away for a moment between the two charts.</translation>
    </message>
    <message>
        <source>Com&amp;probar</source>
        <translation>Chec&amp;k</translation>
    </message>
</context>
<context>
    <name>ExtraPointSelectPage</name>
    <message>
        <source>Ajuste 4 Puntos adicionales</source>
        <translation>4 Extra Points Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Nombre Archivo :</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Comentario :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Seleccione como máximo 4 puntos de grises adicionales para ajustar. Cargue el papel seleccionado y pulse Imprimir.</source>
        <translation>Choose up to 4 extra gray points to adjust. Load the chosen paper and press Print.</translation>
    </message>
    <message>
        <source>&amp;Imprimir la carta de referencia</source>
        <translation>Print the &amp;reference chart</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Puntos de grises adicionales (%) :</source>
        <translation>Extra gray points (%):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>95</source>
        <translation>95</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>85</source>
        <translation>85</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
</context>
<context>
    <name>FourPointAdjustPage</name>
    <message>
        <source>Ajuste 4 Puntos de Grises</source>
        <translation>4 Gray Points Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Nombre Archivo :</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Comentario :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Compare la carta impresa con la hoja de referencia y, para cada punto de gris, elija el número del parche que se vea neutro. Guarde el archivo antes de imprimir la carta de resultado.</source>
        <translation>Compare the printed chart with the reference sheet and, for each gray point, choose the number of the patch that looks neutral. Save the file before you print the result chart.</translation>
    </message>
    <message>
        <source>Con i&amp;magen de Prueba</source>
        <translation>With test &amp;picture</translation>
    </message>
    <message>
        <source>&amp;Imprimir la carta de resultado</source>
        <translation>Print the &amp;result chart</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>R&amp;ealinear</source>
        <translation>Rea&amp;lign</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Imprime una carta de comprobación de los puntos que se ven aquí: los mismos colores, girados y desplazados, con otros números, para elegir otra vez sin recordar la primera elección. Mírela con luz estable parecida a la del día, con la hoja seca, y aparte la vista un momento entre las dos cartas.</source>
        <translation>Prints a check chart of the points shown here: the same colours, turned and shifted, with other numbers, to pick again without remembering the first pick. Look at it under steady light close to daylight, with the sheet dry, and look away for a moment between the two charts.</translation>
    </message>
    <message>
        <source>Com&amp;probar</source>
        <translation>Chec&amp;k</translation>
    </message>
</context>
<context>
    <name>FourPointPrintPage</name>
    <message>
        <source>Ajuste 4 Puntos de grises</source>
        <translation>4 Gray Points Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Archivo :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Papel :</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Cargue en la impresora el papel elegido y pulse el botón de impresión para imprimir la carta de referencia de los cuatro puntos de gris. Cuando la carta esté seca, compárela con la hoja de referencia bajo buena luz y pulse Siguiente.</source>
        <translation>Load the chosen paper into the printer and press the print button to print the reference chart of the four gray points. When the chart is dry, compare it with the reference sheet under good light and press Next.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Imprimir la carta de referencia</source>
        <translation>Print the &amp;reference chart</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Cargar el papel</source>
        <translation>Load the paper</translation>
    </message>
    <message>
        <source>Dibujo de la impresora con el papel cargado en la bandeja.</source>
        <translation>Drawing of the printer with the paper loaded in its tray.</translation>
    </message>
</context>
<context>
    <name>GrayBalanceStartPage</name>
    <message>
        <source>Ajuste Balance de Grises</source>
        <translation>Gray Balance Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Archivo :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Papel :</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Seleccione el tipo de papel. (cuando use un monitor de grises D65, pulse Mayúsculas+el botón Siguiente.)</source>
        <translation>Select the paper type. (For the grays of a D65 monitor, press Shift+the Next button.)</translation>
    </message>
    <message>
        <source>Los archivos de ajuste son únicos para el tipo de papel.</source>
        <translation>Each adjustment file belongs to one paper type.</translation>
    </message>
    <message>
        <source>Ajuste 4 Puntos Grises</source>
        <translation>4 Gray Points Adjustment</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Imprima la carta de referencia de los puntos de gris 20 %, 45 %, 70 % y 90 % y escriba los números de los parches que se ven neutros.</source>
        <translation>Print the reference chart of the gray points 20 %, 45 %, 70 % and 90 % and enter the numbers of the patches that look neutral.</translation>
    </message>
    <message>
        <source>Ajuste 4 Puntos Grises adicionales (recomendado pero adicional)</source>
        <translation>4 Extra Gray Points Adjustment (recommended but optional)</translation>
    </message>
    <message>
        <source>Si&amp;guiente</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>Elija hasta cuatro puntos de gris más entre los anteriores y ajústelos de la misma manera.</source>
        <translation>Choose up to four more gray points between the main ones and adjust them the same way.</translation>
    </message>
    <message>
        <source>Realineación</source>
        <translation>Realignment</translation>
    </message>
    <message>
        <source>Sig&amp;uiente</source>
        <translation>N&amp;ext</translation>
    </message>
    <message>
        <source>Imprima cartas más finas alrededor de los parches elegidos para afinar el ajuste.</source>
        <translation>Print finer charts around the chosen patches to refine the adjustment.</translation>
    </message>
    <message>
        <source>Editor de Curvas</source>
        <translation>Curve Editor</translation>
    </message>
    <message>
        <source>Sigui&amp;ente</source>
        <translation>Nex&amp;t</translation>
    </message>
    <message>
        <source>Modifique a mano las curvas de un archivo de ajuste.</source>
        <translation>Shape the curves of an adjustment file by hand.</translation>
    </message>
    <message>
        <source>&amp;CMY</source>
        <translation>&amp;CMY</translation>
    </message>
    <message>
        <source>RG&amp;B</source>
        <translation>&amp;RGB</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Ajuste 4 Puntos Grises: Siguiente</source>
        <translation>4 Gray Points Adjustment: Next</translation>
    </message>
    <message>
        <source>Ajuste 4 Puntos Grises adicionales: Siguiente</source>
        <translation>4 Extra Gray Points Adjustment: Next</translation>
    </message>
    <message>
        <source>Realineación: Siguiente</source>
        <translation>Realignment: Next</translation>
    </message>
    <message>
        <source>Editor de Curvas: Siguiente</source>
        <translation>Curve Editor: Next</translation>
    </message>
    <message>
        <source>Curvas CMY</source>
        <translation>CMY curves</translation>
    </message>
    <message>
        <source>Dibujo de las curvas cian, magenta y amarilla del modo CMY.</source>
        <translation>Drawing of the cyan, magenta and yellow curves of the CMY mode.</translation>
    </message>
    <message>
        <source>Curvas RGB</source>
        <translation>RGB curves</translation>
    </message>
    <message>
        <source>Dibujo de las curvas roja, verde y azul del modo RGB.</source>
        <translation>Drawing of the red, green and blue curves of the RGB mode.</translation>
    </message>
</context>
<context>
    <name>GrayTonePage</name>
    <message>
        <source>Ajuste Tono de Grises</source>
        <translation>Gray Tone Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Balance de Grises</source>
        <translation>Gray Balance</translation>
    </message>
    <message>
        <source>Com&amp;entario</source>
        <translation>Comme&amp;nt</translation>
    </message>
    <message>
        <source>Tono &amp;de Grises</source>
        <translation>Gray &amp;Tone</translation>
    </message>
    <message>
        <source>C&amp;omentario</source>
        <translation>C&amp;omment</translation>
    </message>
    <message>
        <source>Cre&amp;ar</source>
        <translation>Cre&amp;ate</translation>
    </message>
    <message>
        <source>Editor Colores Puros</source>
        <translation>Pure Color Editor</translation>
    </message>
    <message>
        <source>Seleccione uno o dos colores.</source>
        <translation>Select one or two colors.</translation>
    </message>
    <message>
        <source>No puede seleccionar 3 colores.</source>
        <translation>You cannot select 3 colors.</translation>
    </message>
    <message>
        <source>Seleccione Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Ciá&amp;n</source>
        <translation>&amp;Cyan</translation>
    </message>
    <message>
        <source>Magen&amp;ta</source>
        <translation>Ma&amp;genta</translation>
    </message>
    <message>
        <source>Amari&amp;llo</source>
        <translation>&amp;Yellow</translation>
    </message>
    <message>
        <source>Con i&amp;magen de Prueba</source>
        <translation>With test &amp;picture</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>Pr&amp;int</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Balance de Grises: Comentario</source>
        <translation>Gray Balance: Comment</translation>
    </message>
    <message>
        <source>Tono de Grises</source>
        <translation>Gray Tone</translation>
    </message>
    <message>
        <source>Tono de Grises: Comentario</source>
        <translation>Gray Tone: Comment</translation>
    </message>
    <message>
        <source>Curvas de tono</source>
        <translation>Tone curves</translation>
    </message>
    <message>
        <source>Izquierda y Derecha eligen un punto del color elegido; Arriba y Abajo lo mueven un paso, Re Pág y Av Pág diez pasos.</source>
        <translation>Left and Right choose a point of the chosen color; Up and Down move it one step, Page Up and Page Down ten steps.</translation>
    </message>
    <message>
        <source>Cian</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Color de la curva.</source>
        <translation>Color of the curve.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Amarillo</source>
        <translation>Yellow</translation>
    </message>
</context>
<context>
    <name>JobSettingsDialog</name>
    <message>
        <source>Carta</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>13 × 19 pulg.</source>
        <translation>13 × 19 in</translation>
    </message>
    <message>
        <source>17 × 22 pulg.</source>
        <translation>17 × 22 in</translation>
    </message>
    <message>
        <source>Propiedades de %1</source>
        <translation>%1 Properties</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>&amp;Orientación:</source>
        <translation>&amp;Orientation:</translation>
    </message>
    <message>
        <source>&amp;Tamaño del papel:</source>
        <translation>Paper &amp;size:</translation>
    </message>
    <message>
        <source>&amp;Resolución:</source>
        <translation>&amp;Resolution:</translation>
    </message>
    <message>
        <source>Ajuste de &amp;soporte:</source>
        <translation>&amp;Media setting:</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 dpi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No se puede leer la lista de impresoras admitidas qxqmpl.ini en la carpeta de trabajo %1.</source>
        <translation>The list of supported printers qxqmpl.ini cannot be read in the working folder %1.</translation>
    </message>
    <message>
        <source>Carta enviada a %1 como trabajo %2.</source>
        <translation>Chart sent to %1 as job %2.</translation>
    </message>
    <message>
        <source>en cola</source>
        <translation>waiting in the queue</translation>
    </message>
    <message>
        <source>retenido</source>
        <translation>held</translation>
    </message>
    <message>
        <source>imprimiéndose</source>
        <translation>printing</translation>
    </message>
    <message>
        <source>detenido con la impresora</source>
        <translation>stopped with the printer</translation>
    </message>
    <message>
        <source>cancelado</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>terminado con un error</source>
        <translation>ended in error</translation>
    </message>
    <message>
        <source>impreso</source>
        <translation>printed</translation>
    </message>
    <message>
        <source>desconocido para el sistema de impresión</source>
        <translation>unknown to the printing system</translation>
    </message>
    <message>
        <source>Trabajo %2 de %1: %3</source>
        <translation>Job %2 of %1: %3</translation>
    </message>
</context>
<context>
    <name>MainWindowForm</name>
    <message>
        <source>NALVO Quillmere</source>
        <translation>NALVO Quillmere</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imp&amp;resora :</source>
        <translation>P&amp;rinter:</translation>
    </message>
    <message>
        <source>&amp;Configurar Ajustes :</source>
        <translation>&amp;Setting:</translation>
    </message>
    <message>
        <source>Co&amp;mentario :</source>
        <translation>Co&amp;mment:</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Aj&amp;ustes</source>
        <translation>Sett&amp;ings</translation>
    </message>
    <message>
        <source>Arc&amp;hivo Balance
de Grises :</source>
        <translation>Gray &amp;Balance
File:</translation>
    </message>
    <message>
        <source>Come&amp;ntario :</source>
        <translation>Comme&amp;nt:</translation>
    </message>
    <message>
        <source>B&amp;orrar</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>St&amp;art</translation>
    </message>
    <message>
        <source>Archi&amp;vo Tono
de Grises :</source>
        <translation>Gray T&amp;one
File:</translation>
    </message>
    <message>
        <source>Comen&amp;tario :</source>
        <translation>&amp;Comment:</translation>
    </message>
    <message>
        <source>Borr&amp;ar</source>
        <translation>D&amp;elete</translation>
    </message>
    <message>
        <source>Ini&amp;ciar</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Nota: Limpie y alinee su impresora antes de usar esta utilidad.</source>
        <translation>Note: Clean and align your printer before using this utility.</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Imprimir la imagen de prueba</source>
        <translation>Print the test picture</translation>
    </message>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ajustes: Comentario</source>
        <translation>Settings: Comment</translation>
    </message>
    <message>
        <source>Ajustes: Borrar</source>
        <translation>Settings: Delete</translation>
    </message>
    <message>
        <source>Balance de Grises</source>
        <translation>Gray Balance</translation>
    </message>
    <message>
        <source>Balance de Grises: Comentario</source>
        <translation>Gray Balance: Comment</translation>
    </message>
    <message>
        <source>Balance de Grises: Borrar</source>
        <translation>Gray Balance: Delete</translation>
    </message>
    <message>
        <source>Balance de Grises: Iniciar</source>
        <translation>Gray Balance: Start</translation>
    </message>
    <message>
        <source>Tono de Grises</source>
        <translation>Gray Tone</translation>
    </message>
    <message>
        <source>Tono de Grises: Comentario</source>
        <translation>Gray Tone: Comment</translation>
    </message>
    <message>
        <source>Tono de Grises: Borrar</source>
        <translation>Gray Tone: Delete</translation>
    </message>
    <message>
        <source>Tono de Grises: Iniciar</source>
        <translation>Gray Tone: Start</translation>
    </message>
    <message>
        <source>Antes y &amp;después</source>
        <translation>Before and a&amp;fter</translation>
    </message>
    <message>
        <source>Anillo de &amp;grises</source>
        <translation>Ring-aro&amp;und</translation>
    </message>
    <message>
        <source>V&amp;erificar</source>
        <translation>&amp;Verify</translation>
    </message>
    <message>
        <source>Historia&amp;l</source>
        <translation>Histor&amp;y</translation>
    </message>
</context>
<context>
    <name>PrinterChoice</name>
    <message>
        <source>No responde ningún sistema de impresión: compruebe que CUPS está en marcha.</source>
        <translation>No printing system answers: check that CUPS is running.</translation>
    </message>
    <message>
        <source>No hay ninguna cola de impresión: añada primero la impresora al sistema de impresión (CUPS).</source>
        <translation>There is no print queue: add the printer to the printing system (CUPS) first.</translation>
    </message>
    <message>
        <source>COLA</source>
        <translation>QUEUE</translation>
    </message>
    <message>
        <source>MODELO</source>
        <translation>MODEL</translation>
    </message>
    <message>
        <source>Ninguna cola de impresión es de un modelo admitido ni está vinculada a uno. Un miembro del grupo lpadmin vincula una cola a su modelo con la orden:
%1 add &quot;%2&quot; --model &quot;%3&quot;
Colas que se pueden vincular: %4
Modelos admitidos: %5</source>
        <translation>No print queue is of a supported model or bound to one. A member of the group lpadmin binds a queue to its model with the command:
%1 add &quot;%2&quot; --model &quot;%3&quot;
Queues that can be bound: %4
Supported models: %5</translation>
    </message>
    <message>
        <source>ninguno</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>QuitNoticeDialog</name>
    <message>
        <source>Tenga en cuenta que los archivos del Ajuste de Balance de Grises y de Tono de Grises indicados en el Quillmere se utilizarán cada vez que imprima utilizando el driver de la impresora.</source>
        <translation>Note that the gray balance and gray tone files chosen in Quillmere are used every time you print through the printer driver.</translation>
    </message>
    <message>
        <source>&amp;No mostrar en el futuro.</source>
        <translation>&amp;Do not show this again.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RealignPage</name>
    <message>
        <source>Realinear</source>
        <translation>Realign</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Nombre Arc&amp;hivo :</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>C&amp;omentario :</source>
        <translation>C&amp;omment:</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Imagen de Prueba</source>
        <translation>Test Picture</translation>
    </message>
    <message>
        <source>Compare la tabla de referencia de 4 Puntos adicionales para testear la impresora. Introduzca el número de gris que coincide y pulse Guardar. (Para comparar los colores correctamente, espere una hora para dejas que los colores se estabilicen, y utilice una iluminación controlada para sus impresiones finales.)</source>
        <translation>Compare the chart with the reference sheet to test the printer. Enter the number of the matching gray and press Save. (To compare colors correctly, wait an hour for the colors to settle, and use controlled lighting for your final prints.)</translation>
    </message>
    <message>
        <source>Si los grises disponibles no se ven en su muestra, seleccione el más cercano y pulse Realinear.</source>
        <translation>If none of the grays on your print looks neutral, choose the closest one and press Realign.</translation>
    </message>
    <message>
        <source>Con i&amp;magen de prueba</source>
        <translation>With test &amp;picture</translation>
    </message>
    <message>
        <source>&amp;Imprimir la carta de resultado</source>
        <translation>Print the &amp;result chart</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Seleccione el Punto de Ajuste(%) :</source>
        <translation>Select the adjustment point (%):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>95</source>
        <translation>95</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>85</source>
        <translation>85</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Introduzca los números de 3 dígitos que coincidan :</source>
        <translation>Enter the matching 3-digit numbers:</translation>
    </message>
    <message>
        <source>R&amp;ealinear</source>
        <translation>Rea&amp;lign</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Imprime una carta de comprobación de los puntos que se ven aquí: los mismos colores, girados y desplazados, con otros números, para elegir otra vez sin recordar la primera elección. Mírela con luz estable parecida a la del día, con la hoja seca, y aparte la vista un momento entre las dos cartas.</source>
        <translation>Prints a check chart of the points shown here: the same colours, turned and shifted, with other numbers, to pick again without remembering the first pick. Look at it under steady light close to daylight, with the sheet dry, and look away for a moment between the two charts.</translation>
    </message>
    <message>
        <source>Com&amp;probar</source>
        <translation>Chec&amp;k</translation>
    </message>
</context>
<context>
    <name>RealignSetupPage</name>
    <message>
        <source>Ajuste realinear</source>
        <translation>Realign Adjustment</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Nombre Arc&amp;hivo :</source>
        <translation>File na&amp;me:</translation>
    </message>
    <message>
        <source>C&amp;omentario :</source>
        <translation>C&amp;omment:</translation>
    </message>
    <message>
        <source>Hora :</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Seleccione Grupo de Puntos</source>
        <translation>Select Point Group</translation>
    </message>
    <message>
        <source>4 Pu&amp;ntos</source>
        <translation>4 &amp;Points</translation>
    </message>
    <message>
        <source>A&amp;dicional</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cargue el papel seleccionado y pulse Imprimir.</source>
        <translation>Load the chosen paper and press Print.</translation>
    </message>
    <message>
        <source>Seleccione Punto de Ajuste(%) :</source>
        <translation>Select the adjustment point (%):</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>95</source>
        <translation>95</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>85</source>
        <translation>85</translation>
    </message>
    <message>
        <source>80</source>
        <translation>80</translation>
    </message>
    <message>
        <source>75</source>
        <translation>75</translation>
    </message>
    <message>
        <source>70</source>
        <translation>70</translation>
    </message>
    <message>
        <source>65</source>
        <translation>65</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Seleccione el intervalo de parches de grises :</source>
        <translation>Select the spacing of the gray patches:</translation>
    </message>
    <message>
        <source>Cuando los ajustes 4 puntos o Adicional  sean insuficientes, use esta opción para realinear la impresión. Tenga en cuenta que si usted selecciona un parche del perímetro en el ajuste previo, la impresión se realinea, y los parches que habría seleccionado se desplazan a las posiciones centrales.</source>
        <translation>When the 4-point or extra-point adjustment is not enough, use this option to realign the print. Note that if you chose a patch on the edge in the previous adjustment, the print is realigned and the patches you would have chosen move to the middle.</translation>
    </message>
    <message>
        <source>&amp;Reiniciar</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Siguiente</source>
        <translation>&amp;Next</translation>
    </message>
</context>
<context>
    <name>SecondLookPage</name>
    <message>
        <source>Segunda mirada</source>
        <translation>Second look</translation>
    </message>
    <message>
        <source>Deje secar la hoja unos minutos: las tintas se asientan. Mírela con luz estable parecida a la luz del día, sobre un fondo neutro, y aparte la vista un momento entre la carta de referencia y la de comprobación. Para cada punto de gris escriba el número del parche que se ve neutro en la carta de comprobación: sus números, de 401 a 791, no son los de la carta de referencia.</source>
        <translation>Let the sheet dry for a few minutes: the inks settle. Look at it under steady light close to daylight, on a neutral surround, and look away for a moment between the reference chart and the check chart. For each gray point type the number of the patch that looks neutral on the check chart: its numbers, 401 to 791, are not those of the reference chart.</translation>
    </message>
    <message>
        <source>Co&amp;mparar</source>
        <translation>Co&amp;mpare</translation>
    </message>
    <message>
        <source>Resultado de la segunda mirada</source>
        <translation>Result of the second look</translation>
    </message>
    <message>
        <source>&amp;Conservar las primeras</source>
        <translation>&amp;Keep the first picks</translation>
    </message>
    <message>
        <source>&amp;Tomar las segundas</source>
        <translation>&amp;Take the second picks</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>ServerCorrection</name>
    <message>
        <source>En %1: %2</source>
        <translation>On %1: %2</translation>
    </message>
    <message>
        <source>En %1 rige %2 (%3), publicado por %4 desde %5.</source>
        <translation>On %1: %2 (%3) is in force, published by %4 from %5.</translation>
    </message>
    <message>
        <source>En %1 la corrección está desactivada (por %2 desde %3).</source>
        <translation>On %1 the correction is switched off (by %2 from %3).</translation>
    </message>
    <message>
        <source>En %1 no se ha publicado ninguna corrección: rige la del propio servidor.</source>
        <translation>Nothing is published on %1: the server's own settings apply.</translation>
    </message>
    <message>
        <source>En %1 la corrección publicada está dañada y no se aplica (%2).</source>
        <translation>On %1 the published correction is damaged and is not applied (%2).</translation>
    </message>
</context>
<context>
    <name>ServerPasswordDialog</name>
    <message>
        <source>El servidor %2 no aceptó la contraseña.
Contraseña de %1 en %2:</source>
        <translation>The server %2 did not accept the password.
Password of %1 on %2:</translation>
    </message>
    <message>
        <source>El servidor de impresión %2 pide la contraseña de %1 para cambiar la corrección de su cola:</source>
        <translation>The print server %2 asks for the password of %1 to change the correction of its queue:</translation>
    </message>
</context>
<context>
    <name>ServerQueue</name>
    <message>
        <source>El servidor de impresión %1 no responde.</source>
        <translation>The print server %1 does not answer.</translation>
    </message>
    <message>
        <source>No se puede crear un archivo temporal.</source>
        <translation>A temporary file cannot be made.</translation>
    </message>
    <message>
        <source>El servidor %1 no entrega el PPD de la cola %2 (%3).</source>
        <translation>The server %1 does not hand out the PPD of the queue %2 (%3).</translation>
    </message>
    <message>
        <source>La corrección en vigor en %1 no ha cambiado.</source>
        <translation>The correction in force on %1 is unchanged.</translation>
    </message>
    <message>
        <source>La cola %1 de %2 no está preparada para la corrección: un administrador del servidor la prepara una vez con «quillmere-correct-queue add %1 --model MODELO».</source>
        <translation>The queue %1 of %2 is not set up for the correction: an administrator of the server sets it up once with “quillmere-correct-queue add %1 --model MODEL”.</translation>
    </message>
    <message>
        <source>%1 no puede administrar las colas de %2: un administrador del servidor le añade a su grupo lpadmin.</source>
        <translation>%1 may not administer the queues of %2: an administrator of the server adds you to its group lpadmin.</translation>
    </message>
    <message>
        <source>El servidor %1 no aceptó la contraseña de %2.</source>
        <translation>The server %1 did not accept the password of %2.</translation>
    </message>
    <message>
        <source>No se dio la contraseña de %1 en %2.</source>
        <translation>No password of %1 on %2 was given.</translation>
    </message>
    <message>
        <source>El servidor %1 rechazó el cambio: %2</source>
        <translation>The server %1 refused the change: %2</translation>
    </message>
    <message>
        <source>El servidor %1 aceptó el cambio, pero su cola %2 no lo lleva.</source>
        <translation>The server %1 accepted the change, but its queue %2 does not carry it.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Ajustes</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Archivo de condiciones</source>
        <translation>Setting File</translation>
    </message>
    <message>
        <source>&amp;Balance de Grises</source>
        <translation>&amp;Gray Balance</translation>
    </message>
    <message>
        <source>&amp;Tono de Grises</source>
        <translation>Gray &amp;Tone</translation>
    </message>
    <message>
        <source>&amp;Ajustes Combinados</source>
        <translation>Setting &amp;Name</translation>
    </message>
    <message>
        <source>C&amp;omentario</source>
        <translation>C&amp;omment</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Imagen de Prueba</source>
        <translation>Test Picture</translation>
    </message>
    <message>
        <source>Usado para testear los ajustes a través de este proceso de calibración.</source>
        <translation>Used to test the adjustments made in this calibration.</translation>
    </message>
    <message>
        <source>&amp;Imagen de Prueba</source>
        <translation>Test &amp;Picture</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Desplazar la imagen de prueba</source>
        <translation>Scroll the test picture</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;Acerca de NALVO Quillmere</source>
        <translation>&amp;About NALVO Quillmere</translation>
    </message>
    <message>
        <source>Archivo seleccionado no válido para el ajuste de color.</source>
        <translation>The selected file is not valid for color adjustment.</translation>
    </message>
    <message>
        <source>Archivo de la tabla de ajustes RGB no válido. </source>
        <translation>The RGB adjustment table file is not valid.</translation>
    </message>
    <message>
        <source>No coincide la versión del archivo.</source>
        <translation>The file version does not match.</translation>
    </message>
    <message>
        <source>No hay ningún efecto para esta impresión. ¿Quiere ejecutar NALVO Corvanta y confirmar el archivo ? </source>
        <translation>This print is not adjusted. Do you want to run NALVO Corvanta and check the file?</translation>
    </message>
    <message>
        <source>No se puede abrir el archivo.</source>
        <translation>Cannot open the file.</translation>
    </message>
    <message>
        <source>No se puede cargar el cursor.</source>
        <translation>Cannot load the cursor.</translation>
    </message>
    <message>
        <source>***Sin Ajustes***</source>
        <translation>***None***</translation>
    </message>
    <message>
        <source>Nombre de archivo no especificado.</source>
        <translation>No file name given.</translation>
    </message>
    <message>
        <source>Hay caracteres no válidos en el nombre de archivo.
                               / \ : * ? &quot; &lt; &gt; | .</source>
        <translation>The file name contains characters that are not allowed.
                               / \ : * ? &quot; &lt; &gt; | .</translation>
    </message>
    <message>
        <source>No existe la impresora.</source>
        <translation>The printer does not exist.</translation>
    </message>
    <message>
        <source>Memoria insuficiente.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>No se ha encontrado la tabla de parches.</source>
        <translation>The patch table was not found.</translation>
    </message>
    <message>
        <source>No se puede crear el archivo.</source>
        <translation>Cannot create the file.</translation>
    </message>
    <message>
        <source>¿Guardar el archivo en el disco?</source>
        <translation>Save the file to disk?</translation>
    </message>
    <message>
        <source>¿Está seguro que quiere borrar este archivo?</source>
        <translation>Are you sure you want to delete this file?</translation>
    </message>
    <message>
        <source>Este archivo se utiliza en el archivo de ajustes, ¿quiere borrarlo?</source>
        <translation>This file is used in a setting file. Do you want to delete it?</translation>
    </message>
    <message>
        <source>Este archivo ya existe. ¿Está seguro que quiere reemplazar el archivo existente por este otro archivo?</source>
        <translation>This file already exists. Are you sure you want to replace the existing file with this one?</translation>
    </message>
    <message>
        <source>Guarde el archivo.</source>
        <translation>Save the file.</translation>
    </message>
    <message>
        <source>Este programa se ejecuta con permisos de administrador.</source>
        <translation>This program must be run with administrator rights.</translation>
    </message>
    <message>
        <source>No se soporta este sistema operativo.</source>
        <translation>This operating system is not supported.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo.</source>
        <translation>Cannot read the file.</translation>
    </message>
    <message>
        <source>No bitmap file.</source>
        <translation>Not a bitmap file.</translation>
    </message>
    <message>
        <source>Debe seleccionar cpmo mínimo un punto de ajuste.</source>
        <translation>Select at least one adjustment point.</translation>
    </message>
    <message>
        <source>No se puede entrar el registro.</source>
        <translation>Cannot write to the registry.</translation>
    </message>
    <message>
        <source>No se puede hacer un balance de grises ni un ajuste de tono mientras se imprime.</source>
        <translation>Gray balance and gray tone cannot be adjusted while printing.</translation>
    </message>
    <message>
        <source>No se puede crear la carpeta.</source>
        <translation>Cannot create the folder.</translation>
    </message>
    <message>
        <source>Archivo no encontrado.</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>No se puede borrar este archivo.</source>
        <translation>Cannot delete this file.</translation>
    </message>
    <message>
        <source>No se puede guardar en el disco.</source>
        <translation>Cannot save to disk.</translation>
    </message>
    <message>
        <source>No se puede iniciar el trabajo de impresión.</source>
        <translation>Cannot start the print job.</translation>
    </message>
    <message>
        <source>No se puede crear la ventana.</source>
        <translation>Cannot create the window.</translation>
    </message>
    <message>
        <source>No se puede abrir la impresora.</source>
        <translation>Cannot open the printer.</translation>
    </message>
    <message>
        <source>No se puede leer el registro.</source>
        <translation>Cannot read the registry.</translation>
    </message>
    <message>
        <source>No se puede leer el archivo de imágenes.</source>
        <translation>Cannot read the picture file.</translation>
    </message>
    <message>
        <source>No se puede sobreescribir el archivo original.</source>
        <translation>The original file cannot be overwritten.</translation>
    </message>
    <message>
        <source>Seleccione el filtro de Tono de Grises inferior para aplicar al archivo original sin ningún Ajuste de Balance de Grises.</source>
        <translation>Choose a gray tone filter below to apply to the original file without any gray balance adjustment.</translation>
    </message>
    <message>
        <source>QXDI API error.</source>
        <translation>QXDI API error.</translation>
    </message>
    <message>
        <source>No se puede imprimir.</source>
        <translation>Cannot print.</translation>
    </message>
    <message>
        <source>Ro&amp;jo</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>Ver&amp;de</source>
        <translation>&amp;Green</translation>
    </message>
    <message>
        <source>A&amp;zul</source>
        <translation>Bl&amp;ue</translation>
    </message>
    <message>
        <source>Ciá&amp;n</source>
        <translation>&amp;Cyan</translation>
    </message>
    <message>
        <source>Magen&amp;ta</source>
        <translation>Ma&amp;genta</translation>
    </message>
    <message>
        <source>Amari&amp;llo</source>
        <translation>&amp;Yellow</translation>
    </message>
    <message>
        <source>Nota: Limpie y alinee su impresora antes de usar esta utilidad.</source>
        <translation>Note: Clean and align your printer before using this utility.</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Papel :</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Nombre Archivo :</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Comentario :</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Tipo de Grises :</source>
        <translation>Gray Type:</translation>
    </message>
    <message>
        <source>Mostrar Grises</source>
        <translation>Display Grays</translation>
    </message>
    <message>
        <source>Fecha Creación Archivo :</source>
        <translation>File Created:</translation>
    </message>
    <message>
        <source>Imprimir fecha :</source>
        <translation>Print Date:</translation>
    </message>
    <message>
        <source>Balance de Grises :</source>
        <translation>Gray Balance:</translation>
    </message>
    <message>
        <source>Tono de Grises :</source>
        <translation>Gray Tone:</translation>
    </message>
    <message>
        <source>Realineación</source>
        <translation>Realignment</translation>
    </message>
    <message>
        <source>Estándar</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Detalles</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Sin puntos</source>
        <translation>No points</translation>
    </message>
    <message>
        <source>Punto %1 de %2: X %3, Y %4</source>
        <translation>Point %1 of %2: X %3, Y %4</translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Tiras de grises con el balance de grises aplicado; las marcas señalan los puntos de gris en uso.</source>
        <translation>Gray strips with the gray balance applied; the marks show the gray points in use.</translation>
    </message>
    <message>
        <source>Tiras de grises corregidas con las tres curvas.</source>
        <translation>Gray strips corrected with the three curves.</translation>
    </message>
    <message>
        <source>Tiras de grises del balance de grises con el tono de grises aplicado, sobre las del balance solo.</source>
        <translation>Gray strips of the gray balance with the gray tone applied, above those of the balance alone.</translation>
    </message>
    <message>
        <source>Imagen de prueba</source>
        <translation>Test picture</translation>
    </message>
    <message>
        <source>La hoja de prueba con la imagen de prueba, como se imprime.</source>
        <translation>The test sheet with the test picture, as it is printed.</translation>
    </message>
    <message>
        <source>La imagen de prueba ajustada al ancho; la barra de su derecha la desplaza.</source>
        <translation>The test picture fitted to the width; the bar on its right scrolls it.</translation>
    </message>
    <message>
        <source>Emblema del producto</source>
        <translation>Product emblem</translation>
    </message>
    <message>
        <source>Punto de gris %1 %</source>
        <translation>Gray point %1 %</translation>
    </message>
    <message>
        <source>Punto de gris sin usar</source>
        <translation>Gray point not in use</translation>
    </message>
    <message>
        <source>Carta de comprobación</source>
        <translation>Check chart</translation>
    </message>
    <message>
        <source>Escriba el número del parche que se ve neutro en la carta de comprobación para el punto de gris %1 %.</source>
        <translation>Type the number of the patch that looks neutral on the check chart for the %1 % gray point.</translation>
    </message>
    <message>
        <source>%1 es un número de la carta de referencia. Escriba el número que lee en la carta de comprobación: para el punto de gris %2 % va de %3 a %4.</source>
        <translation>%1 is a number of the reference chart. Type the number you read on the check chart: for the %2 % gray point it runs from %3 to %4.</translation>
    </message>
    <message>
        <source>%1 es un número del punto de gris %2 %. Para el punto de gris %3 % la carta de comprobación va de %4 a %5.</source>
        <translation>%1 is a number of the %2 % gray point. For the %3 % gray point the check chart runs from %4 to %5.</translation>
    </message>
    <message>
        <source>La carta de comprobación no tiene el número %1. Para el punto de gris %2 % va de %3 a %4.</source>
        <translation>The check chart has no number %1. For the %2 % gray point it runs from %3 to %4.</translation>
    </message>
    <message>
        <source>Las retículas han cambiado desde que se imprimió la carta de comprobación. Imprima una nueva carta de comprobación.</source>
        <translation>The lattices have changed since the check chart was printed. Print a new check chart.</translation>
    </message>
    <message>
        <source>el mismo color</source>
        <translation>the same colour</translation>
    </message>
    <message>
        <source>vecinos: el ojo es tan seguro como fina es la retícula</source>
        <translation>neighbours: the eye is as sure as the lattice is fine</translation>
    </message>
    <message>
        <source>separados: vuelva a mirar con luz estable, o realinee alrededor de ambos</source>
        <translation>apart: look again under steady light, or realign around both</translation>
    </message>
    <message>
        <source>%1 %: distancia %2; rojo %3, verde %4, azul %5; %6</source>
        <translation>%1 %: distance %2; red %3, green %4, blue %5; %6</translation>
    </message>
    <message>
        <source>La segunda elección del punto de gris %1 % está fuera de la primera carta: no se puede tomar; realinee alrededor de ella.</source>
        <translation>The second pick of the %1 % gray point lies outside the first chart: it cannot be taken; realign around it.</translation>
    </message>
    <message>
        <source>Las dos miradas eligieron el mismo color en cada punto.</source>
        <translation>Both looks picked the same colour at every point.</translation>
    </message>
    <message>
        <source>Los cambios no guardados se perderán. ¿Volver a la ventana principal?</source>
        <translation>Unsaved changes will be lost. Go back to the main window?</translation>
    </message>
    <message>
        <source>La impresora no está lista: el trabajo esperará en la cola hasta que lo esté. ¿Enviarlo de todos modos?</source>
        <translation>The printer is not ready: the job will wait in the queue until it is. Send it anyway?</translation>
    </message>
    <message>
        <source>La impresora no acepta trabajos.</source>
        <translation>The printer does not accept jobs.</translation>
    </message>
    <message>
        <source>El trabajo de impresión no se ha impreso.</source>
        <translation>The print job has not been printed.</translation>
    </message>
    <message>
        <source>El trabajo de impresión está retenido y no se imprimirá hasta que se libere.</source>
        <translation>The print job is held and will not print until it is released.</translation>
    </message>
    <message>
        <source>Antes :</source>
        <translation>Before:</translation>
    </message>
    <message>
        <source>Después :</source>
        <translation>After:</translation>
    </message>
    <message>
        <source>antes</source>
        <translation>before</translation>
    </message>
    <message>
        <source>después</source>
        <translation>after</translation>
    </message>
    <message>
        <source>Sin balance de grises</source>
        <translation>No gray balance</translation>
    </message>
    <message>
        <source>Hoja de prueba antes/después</source>
        <translation>Before and after proof</translation>
    </message>
    <message>
        <source>La mitad izquierda (antes) se imprime con:</source>
        <translation>The left half (before) prints with:</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>rojo</source>
        <translation>red</translation>
    </message>
    <message>
        <source>amarillo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>centro</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>Todos los centros se ven neutros: la corrección se mantiene.</source>
        <translation>Every centre looks neutral: the correction holds.</translation>
    </message>
    <message>
        <source>%1 %: se ve neutro el vecino %2 (%3): el gris se ha desviado hacia el %4, más o menos un paso.</source>
        <translation>%1 %: neighbour %2 (%3) looks neutral: the gray has drifted towards %4 by about one step.</translation>
    </message>
    <message>
        <source>Realinee el balance de grises en esos puntos.</source>
        <translation>Realign the gray balance at those points.</translation>
    </message>
    <message>
        <source>Verificación guardada: %1.</source>
        <translation>Verification kept: %1.</translation>
    </message>
    <message>
        <source>No hay un archivo de balance de grises en uso: la verificación no se puede guardar.</source>
        <translation>No gray balance file is in force: the verification cannot be kept.</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Todavía no hay verificaciones para esta impresora y este papel.</source>
        <translation>There are no verifications for this printer and paper yet.</translation>
    </message>
    <message>
        <source>Exportar el historial</source>
        <translation>Export the history</translation>
    </message>
    <message>
        <source>Historial %1 %2.png</source>
        <translation>History %1 %2.png</translation>
    </message>
    <message>
        <source>Una fila por punto de gris y una columna por verificación; el punto se aparta del centro hacia el vecino que se veía neutro.</source>
        <translation>One row per gray point and one column per verification; the dot leaves the centre towards the neighbour that looked neutral.</translation>
    </message>
    <message>
        <source>Comprobación</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>pasos: %1</source>
        <translation>steps: %1</translation>
    </message>
    <message>
        <source>Comprobación del archivo en uso, %1 (pasos entre las dos elecciones): %2.</source>
        <translation>Check of the file in force, %1 (steps between the two picks): %2.</translation>
    </message>
    <message>
        <source>El archivo en uso no tiene registro de comprobación.</source>
        <translation>The file in force has no check record.</translation>
    </message>
    <message>
        <source>El punto más alejado: %1 %, a distancia %2.</source>
        <translation>The point furthest apart: %1 %, at distance %2.</translation>
    </message>
</context>
<context>
    <name>VerificationHistoryPage</name>
    <message>
        <source>Historial de verificaciones</source>
        <translation>Verification history</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Papel :</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Archivo :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Fecha :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Gráfico de las verificaciones</source>
        <translation>Verification chart</translation>
    </message>
    <message>
        <source>Tabla de las verificaciones</source>
        <translation>Verification table</translation>
    </message>
    <message>
        <source>&amp;Tabla :</source>
        <translation>&amp;Table:</translation>
    </message>
    <message>
        <source>&amp;Exportar</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Atrás</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Verificación</source>
        <translation>Verification</translation>
    </message>
    <message>
        <source>Verificación con el anillo de grises</source>
        <translation>Verification with the ring-around</translation>
    </message>
    <message>
        <source>Impresora :</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Papel :</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Archivo :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Imprima el anillo de grises desde la ventana principal y mírelo con buena luz. Para cada punto, escriba el número del parche que se ve más neutro: 0 si sigue siendo el del centro.</source>
        <translation>Print the ring-around from the main window and look at it in good light. For each point, type the number of the patch that looks most neutral: 0 while it is still the centre one.</translation>
    </message>
    <message>
        <source>&amp;20 % :</source>
        <translation>&amp;20 %:</translation>
    </message>
    <message>
        <source>&amp;45 % :</source>
        <translation>&amp;45 %:</translation>
    </message>
    <message>
        <source>&amp;70 % :</source>
        <translation>&amp;70 %:</translation>
    </message>
    <message>
        <source>&amp;90 % :</source>
        <translation>&amp;90 %:</translation>
    </message>
    <message>
        <source>Lo que signi&amp;fica :</source>
        <translation>&amp;What it means:</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Historia&amp;l</source>
        <translation>Histor&amp;y</translation>
    </message>
    <message>
        <source>Prin&amp;cipal</source>
        <translation>&amp;Main</translation>
    </message>
    <message>
        <source>Abre el realineado del archivo con cada punto centrado en el vecino que se ve neutro.</source>
        <translation>Opens the realignment of the file with each point centred on the neighbour that looks neutral.</translation>
    </message>
    <message>
        <source>R&amp;ealinear</source>
        <translation>Rea&amp;lign</translation>
    </message>
</context>
</TS>
