<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version 1.0  (January 12, 2008)</source>
        <translation>Versión 1.0  (12 de enero de 2008)</translation>
    </message>
    <message>
        <source>- First release</source>
        <translation>- Primera versión</translation>
    </message>
    <message>
        <source>Version 1.1  (February 3, 2008)</source>
        <translation>Versión 1.1  (3 de febrero de 2008)</translation>
    </message>
    <message>
        <source>- Designs can be saved and opened</source>
        <translation>- Los diseños se pueden guardar y abrir</translation>
    </message>
    <message>
        <source>- Fixed a redrawing problem</source>
        <translation>- Corregido un problema al redibujar</translation>
    </message>
    <message>
        <source>Version 1.2  (March 22, 2008)</source>
        <translation>Versión 1.2  (22 de marzo de 2008)</translation>
    </message>
    <message>
        <source>- Added a simple Print command</source>
        <translation>- Añadida una orden sencilla de Imprimir</translation>
    </message>
    <message>
        <source>- Export a board picture to a file</source>
        <translation>- Exportar a un archivo la imagen de una tabla</translation>
    </message>
    <message>
        <source>Version 1.2.1  (April 5, 2008)</source>
        <translation>Versión 1.2.1  (5 de abril de 2008)</translation>
    </message>
    <message>
        <source>- New sizes and places for the board pictures</source>
        <translation>- Nuevos tamaños y posiciones para las imágenes de las tablas</translation>
    </message>
    <message>
        <source>- Fixes to printing</source>
        <translation>- Correcciones en la impresión</translation>
    </message>
    <message>
        <source>Version 1.2.2  (May 17, 2008)</source>
        <translation>Versión 1.2.2  (17 de mayo de 2008)</translation>
    </message>
    <message>
        <source>- White background while printing, to save ink</source>
        <translation>- Fondo blanco al imprimir, para ahorrar tinta</translation>
    </message>
    <message>
        <source>- Added the &quot;Show Leftover Strip?&quot; check box</source>
        <translation>- Añadida la casilla &quot;¿Mostrar tira sobrante?&quot;</translation>
    </message>
    <message>
        <source>- Fixes to redrawing the boards</source>
        <translation>- Correcciones al redibujar las tablas</translation>
    </message>
    <message>
        <source>Version 1.3  (August 9, 2008)</source>
        <translation>Versión 1.3  (9 de agosto de 2008)</translation>
    </message>
    <message>
        <source>- Scroll bars when the window is resized</source>
        <translation>- Barras de desplazamiento al cambiar el tamaño de la ventana</translation>
    </message>
    <message>
        <source>- Insert and delete layers anywhere in the list</source>
        <translation>- Insertar y eliminar listones en cualquier punto de la lista</translation>
    </message>
    <message>
        <source>- Reorder layers by dragging the double arrow</source>
        <translation>- Reordenar los listones arrastrando la doble flecha</translation>
    </message>
    <message>
        <source>- At most 200 layers</source>
        <translation>- Como máximo 200 listones</translation>
    </message>
    <message>
        <source>- Fixed New</source>
        <translation>- Corregido Nuevo</translation>
    </message>
    <message>
        <source>- The boards refresh after any change</source>
        <translation>- Las tablas se actualizan tras cualquier cambio</translation>
    </message>
    <message>
        <source>- The Enter key works in every box</source>
        <translation>- La tecla Intro funciona en todas las casillas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Released August 9, 2008</source>
        <translation>Publicado el 9 de agosto de 2008</translation>
    </message>
    <message>
        <source>This program is free to distribute.</source>
        <translation>Este programa se puede distribuir libremente.</translation>
    </message>
    <message>
        <source>Pass it on to anyone who glues up boards.</source>
        <translation>Páselo a cualquiera que encole tablas.</translation>
    </message>
    <message>
        <source>THANKS!!!   :)</source>
        <translation>¡¡¡GRACIAS!!!   :)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Revision History</source>
        <translation>Historial de versiones</translation>
    </message>
</context>
<context>
    <name>Board3d</name>
    <message>
        <source>The design makes no board to show in 3D: it needs layers and at least one whole strip.</source>
        <translation>El diseño no da ninguna tabla que mostrar en 3D: necesita listones y al menos una tira entera.</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>A picture cannot have a negative width or height.</source>
        <translation>Una imagen no puede tener un ancho o un alto negativo.</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the board at this scale.</source>
        <translation>No hay memoria suficiente para dibujar la tabla a esta escala.</translation>
    </message>
</context>
<context>
    <name>BoardChecks</name>
    <message>
        <source>Layer %1</source>
        <translation>Listón %1</translation>
    </message>
    <message>
        <source>Layers %1</source>
        <translation>Listones %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the layers, as &quot;Layers 1 and 3&quot;; %2 what the check says of them</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is softer than %3 lbf; its end grain scars quickly under a knife.</source>
        <translation>%1 (%2 lbf) tiene una dureza inferior a %3 lbf; su testa se marca enseguida bajo el cuchillo.</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is more than 40 % harder than its neighbour %3 (%4 lbf); the softer wears away faster and leaves a step.</source>
        <translation>%1 (%2 lbf) supera en más de un 40 % la dureza de su vecina, %3 (%4 lbf); la madera más blanda se desgasta antes y deja un escalón.</translation>
    </message>
    <message>
        <source>%1 has open pores; on an end-grain face they soak up water and food, a poor surface for cutting food.</source>
        <translation>%1 tiene poros abiertos; en una cara de testa absorben agua y restos de comida: mala superficie para cortar alimentos.</translation>
    </message>
    <message>
        <source>%1 is oily; wipe its glue faces with a solvent such as acetone just before gluing, or the glue may not hold.</source>
        <translation>%1 es una madera aceitosa; limpie sus caras de encolado con un disolvente como la acetona justo antes de encolar, o la cola puede no agarrar.</translation>
    </message>
    <message>
        <source>%1 is a known irritant; wear a dust mask and gloves when cutting and sanding it.</source>
        <translation>%1 es una madera irritante conocida; use mascarilla antipolvo y guantes al cortarla y lijarla.</translation>
    </message>
    <message>
        <source>%1 (%2 kg/m3) is more than 35 % denser than its neighbour %3 (%4 kg/m3); they move differently with the seasons and can crack the glue line.</source>
        <translation>%1 (%2 kg/m3) supera en más de un 35 % la densidad de su vecina, %3 (%4 kg/m3); se mueven de forma distinta con las estaciones y pueden agrietar la línea de cola.</translation>
    </message>
    <message>
        <source>hardness</source>
        <extracomment>The kind of a board check, in a table of the checks</extracomment>
        <translation>dureza</translation>
    </message>
    <message>
        <source>wear</source>
        <translation>desgaste</translation>
    </message>
    <message>
        <source>pores</source>
        <translation>poros</translation>
    </message>
    <message>
        <source>oily</source>
        <translation>aceitosa</translation>
    </message>
    <message>
        <source>irritant</source>
        <translation>irritante</translation>
    </message>
    <message>
        <source>movement</source>
        <translation>movimiento</translation>
    </message>
</context>
<context>
    <name>BoardPattern</name>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the final board of a second glue-up</extracomment>
        <translation>Largo = %1</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the final board of a second glue-up</extracomment>
        <translation>Ancho = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the final board: the ripping thickness</extracomment>
        <translation>Grosor = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>N.º de tiras que se pueden cortar = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Desperdicio por la hoja = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Ancho de la tira sobrante = %1</translation>
    </message>
</context>
<context>
    <name>BoardSize</name>
    <message>
        <source>The board is too large to draw at this scale.</source>
        <translation>La tabla es demasiado grande para dibujarla a esta escala.</translation>
    </message>
</context>
<context>
    <name>BoardsView</name>
    <message>
        <source>Boards</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Tabla de cortar de veta de canto</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Tabla de cortar de testa</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Tabla final</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Introduzca un número en la(s) casilla(s)</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board to export.</source>
        <translation>El diseño no tiene segundo encolado, así que no tiene tabla final que exportar.</translation>
    </message>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation>No hay memoria suficiente para continuar.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why the file is not a design</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumber</source>
        <extracomment>the heading of the lumber plan after the cut list</extracomment>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Cannot write the help to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>No se puede escribir la ayuda en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>Cannot write the version to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>No se puede escribir la versión en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>Cannot write the report to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>No se puede escribir el informe en la salida estándar: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Print the result texts and the materials list of the design in &lt;file&gt;.</source>
        <translation>Imprime los textos de resultado y la lista de materiales del diseño de &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Write the edge-grain picture of FILE to &lt;out&gt;: PNG, SVG or PDF by the name&apos;s extension, otherwise JPEG.</source>
        <extracomment>the option names (--export-edge), FILE and &lt;out&gt; stay as they are</extracomment>
        <translation>Escribe la imagen de veta de canto de FILE en &lt;out&gt;: PNG, SVG o PDF según la extensión del nombre; si no, JPEG.</translation>
    </message>
    <message>
        <source>Write the end-grain picture of FILE to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>Escribe la imagen de testa de FILE en &lt;out&gt;, con el formato según la extensión del nombre, como en --export-edge.</translation>
    </message>
    <message>
        <source>Write the final board of FILE&apos;s second glue-up to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>Escribe la tabla final del segundo encolado de FILE en &lt;out&gt;, con el formato según la extensión del nombre, como en --export-edge.</translation>
    </message>
    <message>
        <source>Show the leftover strip in the exported end-grain picture.</source>
        <translation>Muestra la tira sobrante en la imagen de testa exportada.</translation>
    </message>
    <message>
        <source>Write a PNG picture of FILE&apos;s finished board in 3D to &lt;out&gt;.</source>
        <translation>Escribe en &lt;out&gt; una imagen PNG en 3D de la tabla terminada de FILE.</translation>
    </message>
    <message>
        <source>The look of the exported JPEG and PNG pictures: flat (the default), wood or oiled; --export-3d draws wood unless told otherwise.</source>
        <translation>El aspecto de las imágenes JPEG y PNG exportadas: flat (liso, por defecto), wood (madera) u oiled (acabado al aceite); --export-3d dibuja madera salvo que se indique otra cosa.</translation>
    </message>
    <message>
        <source>Write the shop sheet of FILE as a PDF to &lt;out&gt;.</source>
        <translation>Escribe la hoja de taller de FILE como PDF en &lt;out&gt;.</translation>
    </message>
    <message>
        <source>Write a full-size drawing of FILE&apos;s boards as a PDF to &lt;out&gt;, over as many pages as they need.</source>
        <translation>Escribe en &lt;out&gt; un dibujo a tamaño real de las tablas de FILE como PDF, en tantas páginas como necesiten.</translation>
    </message>
    <message>
        <source>The drawing&apos;s page size: letter, legal, tabloid, a3, a4 or a5 (by default Letter where inches are the rule, A4 elsewhere).</source>
        <translation>El tamaño de página del dibujo: letter, legal, tabloid, a3, a4 o a5 (por defecto Letter donde se usan pulgadas, A4 en los demás casos).</translation>
    </message>
    <message>
        <source>Print the buy list, the cut steps and the plan of the design in &lt;file&gt;.</source>
        <translation>Imprime la lista de compra, los pasos de corte y el plan del diseño de &lt;file&gt;.</translation>
    </message>
    <message>
        <source>The form of the cut list: text (the default), csv or json.</source>
        <translation>La forma de la lista de cortes: text (por defecto), csv o json.</translation>
    </message>
    <message>
        <source>Plan the cut list&apos;s strips onto the boards of the lumber list &lt;csv&gt; (with --cut-list in text or json).</source>
        <translation>Planifica las tiras de la lista de cortes sobre las tablas de la lista de madera &lt;csv&gt; (con --cut-list en text o json).</translation>
    </message>
    <message>
        <source>Open the classic or the modern window for this run instead of the one the settings hold.</source>
        <translation>Abre para esta ejecución la ventana clásica o la moderna en lugar de la que indican los ajustes.</translation>
    </message>
    <message>
        <source>Plans glued-up end-grain cutting boards.</source>
        <translation>Planifica tablas de cortar de testa encoladas.</translation>
    </message>
    <message>
        <source>A design file (.lmt) to open or export.</source>
        <translation>Un archivo de diseño (.lmt) que abrir o exportar.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se indica más de una vez.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>Give at most one design file.</source>
        <translation>Indique como máximo un archivo de diseño.</translation>
    </message>
    <message>
        <source>--report takes its design file and no other option or file.</source>
        <translation>--report admite su archivo de diseño y ninguna otra opción ni archivo.</translation>
    </message>
    <message>
        <source>--export-edge and --export-end need the design FILE to export.</source>
        <translation>--export-edge y --export-end necesitan el archivo de diseño FILE que exportar.</translation>
    </message>
    <message>
        <source>--export-3d needs the design FILE to export.</source>
        <translation>--export-3d necesita el archivo de diseño FILE que exportar.</translation>
    </message>
    <message>
        <source>--export-final needs the design FILE to export.</source>
        <translation>--export-final necesita el archivo de diseño FILE que exportar.</translation>
    </message>
    <message>
        <source>--look goes with --export-edge, --export-end, --export-final or --export-3d.</source>
        <translation>--look va con --export-edge, --export-end, --export-final o --export-3d.</translation>
    </message>
    <message>
        <source>--look is flat, wood or oiled, not &quot;%1&quot;.</source>
        <translation>--look es flat, wood u oiled, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--look %1 draws pixels: give --%2 a PNG or JPEG name, not &quot;%3&quot;.</source>
        <translation>--look %1 dibuja píxeles: dé a --%2 un nombre PNG o JPEG, no &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>--export-3d writes a PNG: &quot;%1&quot; does not end in .png.</source>
        <translation>--export-3d escribe un PNG: &quot;%1&quot; no termina en .png.</translation>
    </message>
    <message>
        <source>--show-strip goes with --export-end.</source>
        <translation>--show-strip va con --export-end.</translation>
    </message>
    <message>
        <source>--%1 would write over the design file %2.</source>
        <translation>--%1 sobrescribiría el archivo de diseño %2.</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file.</source>
        <translation>--%1 y --%2 indican el mismo archivo.</translation>
    </message>
    <message>
        <source>--cut-list takes its design file and no other option or file but --format, --setting and --target-length.</source>
        <translation>--cut-list admite su archivo de diseño y ninguna otra opción ni archivo salvo --format, --setting y --target-length.</translation>
    </message>
    <message>
        <source>--format goes with --cut-list.</source>
        <translation>--format va con --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with --cut-list.</source>
        <translation>--lumber va con --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with the text or json cut list, not csv.</source>
        <translation>--lumber va con la lista de cortes en text o json, no en csv.</translation>
    </message>
    <message>
        <source>--setting goes with --cut-list or --export-sheet.</source>
        <translation>--setting va con --cut-list o --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with --cut-list or --export-sheet.</source>
        <translation>--target-length va con --cut-list o --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with the text or json cut list, not csv.</source>
        <translation>--target-length va con la lista de cortes en text o json, no en csv.</translation>
    </message>
    <message>
        <source>--target-length takes a number of inches, not &quot;%1&quot;.</source>
        <translation>--target-length admite un número de pulgadas, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--target-length takes a length above 0, not &quot;%1&quot;.</source>
        <translation>--target-length admite un largo mayor que 0, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--setting takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--setting admite KEY=VALUE, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--setting goes with --report and the exports only as library=0 or library=1, not &quot;%1&quot;.</source>
        <translation>--setting va con --report y las exportaciones solo como library=0 o library=1, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--layout goes with the window, not with a report, a cut list or an export.</source>
        <translation>--layout va con la ventana, no con un informe, una lista de cortes o una exportación.</translation>
    </message>
    <message>
        <source>--layout is classic or modern, not &quot;%1&quot;.</source>
        <translation>--layout es classic o modern, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--page-size goes with --export-drawing.</source>
        <translation>--page-size va con --export-drawing.</translation>
    </message>
    <message>
        <source>--export-drawing takes its design FILE and no other option but --page-size and --setting.</source>
        <translation>--export-drawing admite su archivo de diseño FILE y ninguna otra opción salvo --page-size y --setting.</translation>
    </message>
    <message>
        <source>--export-drawing needs the design FILE to draw.</source>
        <translation>--export-drawing necesita el archivo de diseño FILE que dibujar.</translation>
    </message>
    <message>
        <source>--export-drawing writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-drawing escribe un PDF: &quot;%1&quot; no termina en .pdf.</translation>
    </message>
    <message>
        <source>--page-size is letter, legal, tabloid, a3, a4 or a5, not &quot;%1&quot;.</source>
        <translation>--page-size es letter, legal, tabloid, a3, a4 o a5, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--export-sheet takes its design FILE and no other option but --setting and --target-length.</source>
        <translation>--export-sheet admite su archivo de diseño FILE y ninguna otra opción salvo --setting y --target-length.</translation>
    </message>
    <message>
        <source>--export-sheet needs the design FILE to put on the sheet.</source>
        <translation>--export-sheet necesita el archivo de diseño FILE que poner en la hoja.</translation>
    </message>
    <message>
        <source>--export-sheet writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-sheet escribe un PDF: &quot;%1&quot; no termina en .pdf.</translation>
    </message>
    <message>
        <source>--format is text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format es text, csv o json, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (per cubic metre, for millimetre designs), fractions (0 or 1: inch figures as fractions), fractiondenominator (16, 32 or 64) or library (0 or 1: offer the whole species library, also with --report and the exports) (repeatable).</source>
        <extracomment>the keys (thicknessallowance, price.SPECIES, ...) and their values stay as they are</extracomment>
        <translation>Fija un ajuste del taller solo para esta ejecución: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (por metro cúbico, para diseños en milímetros), fractions (0 o 1: medidas en pulgadas como fracciones), fractiondenominator (16, 32 o 64) o library (0 o 1: ofrecer toda la biblioteca de especies, también con --report y las exportaciones) (repetible).</translation>
    </message>
    <message>
        <source>Plan an end-grain board at least &lt;inches&gt; long (millimetres for a millimetre design): the strips and the panel length it needs (with --cut-list in text or json, or --export-sheet).</source>
        <translation>Planifica una tabla de testa de al menos &lt;inches&gt; de largo (milímetros en un diseño en milímetros): las tiras y el largo de panel que necesita (con --cut-list en text o json, o --export-sheet).</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;1, 2 and 1.5&quot; is &quot;1, 2&quot; and &quot;1.5&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>CutFigures</name>
    <message>
        <source>Width = %1</source>
        <extracomment>The panel&apos;s width, and the end-grain board&apos;s, as the result texts write it</extracomment>
        <translation>Ancho = %1</translation>
    </message>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the panel before it is crosscut, and of the end-grain board</extracomment>
        <translation>Largo = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the panel, and of the end-grain board (the ripping thickness)</extracomment>
        <translation>Grosor = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>N.º de tiras que se pueden cortar = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Desperdicio por la hoja = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Ancho de la tira sobrante = %1</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 tira</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 tiras</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Desplace una tira de cada dos %1 a lo largo, encole y después recorte %2 de los cantos largos; la tabla de testa mide %3 de largo, %4 de ancho y %5 de grosor.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Desplace cada tira %1 a lo largo respecto a la anterior, encole y después recorte %2 de los cantos largos; la tabla de testa mide %3 de largo, %4 de ancho y %5 de grosor.</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Desplace una tira de cada dos %1 a lo largo, encole y después recorte %2 de los extremos; la tabla final mide %3 de largo, %4 de ancho y %5 de grosor.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Desplace cada tira %1 a lo largo respecto a la anterior, encole y después recorte %2 de los extremos; la tabla final mide %3 de largo, %4 de ancho y %5 de grosor.</translation>
    </message>
    <message>
        <source>Layer %1 alone is panel %2, %3 wide, %4 long and %5 thick.</source>
        <translation>El listón %1 forma por sí solo el panel %2, de %3 de ancho, %4 de largo y %5 de grosor.</translation>
    </message>
    <message>
        <source>Glue layers %1 to %2 up in order into panel %3, %4 wide, %5 long and %6 thick.</source>
        <translation>Encole en orden los listones %1 a %2 formando el panel %3, de %4 de ancho, %5 de largo y %6 de grosor.</translation>
    </message>
    <message>
        <source>Plane panel %1 to %2 thick.</source>
        <translation>Cepille el panel %1 a %2 de grosor.</translation>
    </message>
    <message>
        <source>Join panels 1 to %1 in order into the full panel, %2 wide, %3 long and %4 thick.</source>
        <translation>Una en orden los paneles 1 a %1 formando el panel completo, de %2 de ancho, %3 de largo y %4 de grosor.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1.</source>
        <translation>Recorte los extremos del panel a un largo de %1.</translation>
    </message>
    <message>
        <source>Layer 1 alone is the panel, %1 wide, %2 long and %3 thick.</source>
        <translation>El listón 1 forma por sí solo el panel, de %1 de ancho, %2 de largo y %3 de grosor.</translation>
    </message>
    <message>
        <source>Glue the layers up in order, 1 to %1, into a panel %2 wide, %3 long and %4 thick.</source>
        <translation>Encole los listones en orden, del 1 al %1, formando un panel de %2 de ancho, %3 de largo y %4 de grosor.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1; layer %2 alone is wider than the %3 planer, so bring the panel to %4 thick by other means.</source>
        <extracomment>%3 is the planer&apos;s width with its unit, as &quot;13 in&quot;</extracomment>
        <translation>Recorte los extremos del panel a un largo de %1; el listón %2 por sí solo es más ancho que la cepilladora de %3, así que lleve el panel a %4 de grosor por otros medios.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1 and plane it to %2 thick.</source>
        <translation>Recorte los extremos del panel a un largo de %1 y cepíllelo a %2 de grosor.</translation>
    </message>
    <message>
        <source>Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.</source>
        <extracomment>%1 is the count of strips, as &quot;3 strips&quot;; %2 the species</extracomment>
        <translation>Corte al hilo %1 de %2, de %3 de ancho, de madera de %4 de grosor y %5 de largo.</translation>
    </message>
    <message>
        <source>Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Corte el panel a lo ancho en %1 de %2 de grosor con un ancho de corte de %3 (se pierden %4 en la hoja); la tira sobrante mide %5 de ancho.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end; the layers read the same both ways, so for this design it changes nothing.</source>
        <translation>Gire una tira de cada dos de extremo a extremo; los listones se leen igual en ambos sentidos, así que en este diseño no cambia nada.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end.</source>
        <translation>Gire una tira de cada dos de extremo a extremo.</translation>
    </message>
    <message>
        <source>Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.</source>
        <translation>Encole las tiras formando la tabla de testa, de %1 de largo, %2 de ancho y %3 de grosor.</translation>
    </message>
    <message>
        <source>Rip the end-grain board again along its length into %1 %2 wide with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Corte de nuevo al hilo la tabla de testa, a lo largo, en %1 de %2 de ancho con un ancho de corte de %3 (se pierden %4 en la hoja); la tira sobrante mide %5 de ancho.</translation>
    </message>
    <message>
        <source>Turn every other of these strips end for end.</source>
        <translation>Gire una de cada dos de estas tiras de extremo a extremo.</translation>
    </message>
    <message>
        <source>Glue the strips into the final board, %1 long, %2 wide and %3 thick.</source>
        <translation>Encole las tiras formando la tabla final, de %1 de largo, %2 de ancho y %3 de grosor.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing to a finished thickness of %1.</source>
        <translation>Aplane la tabla con lijadora o fresadora hasta un grosor final de %1.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing: the flattening allowance of %1 leaves nothing of the %2 thick strips.</source>
        <translation>Aplane la tabla con lijadora o fresadora: la sobremedida de aplanado de %1 no deja nada de las tiras de %2 de grosor.</translation>
    </message>
    <message>
        <source>Counted exactly, the panel gives %1; the window shows %2, as its arithmetic rounds.</source>
        <translation>Contado con exactitud, el panel da %1; la ventana muestra %2, porque su aritmética redondea.</translation>
    </message>
    <message>
        <source>Weight: unknown; a species in use has no density.</source>
        <translation>Peso: desconocido; una de las especies usadas no tiene densidad.</translation>
    </message>
    <message>
        <source>Weight: %1 kg (%2 lb)</source>
        <translation>Peso: %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Strips</source>
        <extracomment>The heading of the column of strip counts</extracomment>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Pies tablares</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the buy list&apos;s totals</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total %1; no price for %2</source>
        <extracomment>%1 is the total cost; %2 the species without a price, as &quot;Cherry and Bubinga&quot;</extracomment>
        <translation>Total %1; sin precio para %2</translation>
    </message>
    <message>
        <source>Finished thickness after flattening: %1</source>
        <translation>Grosor final tras aplanar: %1</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Lista de compra</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>The heading of the board&apos;s checks</extracomment>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>The heading of the cut steps</extracomment>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Plan</source>
        <extracomment>The heading of the plan&apos;s advice</extracomment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Finished board: %1 x %2 x %3 %4 (length x width x thickness)</source>
        <translation>Tabla terminada: %1 x %2 x %3 %4 (largo x ancho x grosor)</translation>
    </message>
    <message>
        <source>%1 l (%2 m³)</source>
        <translation>%1 l (%2 m³)</translation>
    </message>
    <message>
        <source>Widths (%1)</source>
        <translation>Anchos (%1)</translation>
    </message>
    <message>
        <source>Stock (thickness x width x length, %1)</source>
        <translation>Madera (grosor x ancho x largo, %1)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Cubic metres</source>
        <translation>Metros cúbicos</translation>
    </message>
    <message>
        <source>Also turn strip %1 end for end.</source>
        <translation>Gire también la tira %1 de extremo a extremo.</translation>
    </message>
    <message>
        <source>Turn strip %1 end for end.</source>
        <translation>Gire la tira %1 de extremo a extremo.</translation>
    </message>
    <message>
        <source>Also turn strips %1 end for end.</source>
        <extracomment>%1 is the strips&apos; numbers, as &quot;2, 5 and 7&quot;</extracomment>
        <translation>Gire también las tiras %1 de extremo a extremo.</translation>
    </message>
    <message>
        <source>Turn strips %1 end for end.</source>
        <translation>Gire las tiras %1 de extremo a extremo.</translation>
    </message>
</context>
<context>
    <name>CutListWindow</name>
    <message>
        <source>Cut List</source>
        <translation>Lista de cortes</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Lista de compra</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CuttingDiagram</name>
    <message>
        <source>Offcuts: %1 % of the boards&apos; area</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>Retales: %1 % de la superficie de las tablas</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>no board of its species is listed</source>
        <translation>no hay ninguna tabla de su especie en la lista</translation>
    </message>
    <message>
        <source>too thick for every listed board</source>
        <translation>demasiado grueso para todas las tablas de la lista</translation>
    </message>
    <message>
        <source>too wide for every listed board</source>
        <translation>demasiado ancho para todas las tablas de la lista</translation>
    </message>
    <message>
        <source>too long for every listed board</source>
        <translation>demasiado largo para todas las tablas de la lista</translation>
    </message>
    <message>
        <source>the listed boards that fit it run out</source>
        <translation>se acaban las tablas de la lista en las que cabe</translation>
    </message>
    <message>
        <source>too many strips or lumber rows for one plan</source>
        <translation>demasiadas tiras o filas de madera para un solo plan</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 strips (layers x boards to make); this one has %2.</source>
        <translation>Un plan de madera admite como máximo %1 tiras (listones x tablas que hacer); este tiene %2.</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 lumber rows; this list has %2.</source>
        <translation>Un plan de madera admite como máximo %1 filas de madera; esta lista tiene %2.</translation>
    </message>
    <message>
        <source>proven optimal</source>
        <extracomment>How good a lumber plan is: no plan is better</extracomment>
        <translation>óptimo demostrado</translation>
    </message>
    <message>
        <source>best found, within %1 % of the bound</source>
        <extracomment>How good a lumber plan is: %1 is the most a better plan could save, in percent</extracomment>
        <translation>el mejor encontrado, a menos de un %1 % de la cota</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>The file holds more than one %1 record.</source>
        <translation>El archivo contiene más de un registro %1.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records that this version does not know.</source>
        <translation>El archivo contiene más de %1 registros que esta versión no conoce.</translation>
    </message>
    <message>
        <source>The file ends within its %1 record.</source>
        <translation>El archivo termina dentro de su registro %1.</translation>
    </message>
    <message>
        <source>The file holds more than %1 species records.</source>
        <translation>El archivo contiene más de %1 registros de especies.</translation>
    </message>
    <message>
        <source>The species record &quot;%1&quot; holds more than a name, a colour and seven figures.</source>
        <translation>El registro de especie &quot;%1&quot; contiene más que un nombre, un color y siete cifras.</translation>
    </message>
    <message>
        <source>The file holds a species record without a name.</source>
        <translation>El archivo contiene un registro de especie sin nombre.</translation>
    </message>
    <message>
        <source>The file holds a species record for %1, one of the nine species.</source>
        <translation>El archivo contiene un registro de especie para %1, una de las nueve especies.</translation>
    </message>
    <message>
        <source>The file holds more than one species record for &quot;%1&quot;.</source>
        <translation>El archivo contiene más de un registro de especie para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file&apos;s species record &quot;%1&quot; is faulty. %2</source>
        <translation>El registro de especie &quot;%1&quot; del archivo es defectuoso. %2</translation>
    </message>
    <message>
        <source>The turns record holds &quot;%1&quot;, which is not a strip number.</source>
        <translation>El registro turns contiene &quot;%1&quot;, que no es un número de tira.</translation>
    </message>
    <message>
        <source>The slide record does not hold a kind and an amount.</source>
        <translation>El registro slide no contiene un tipo y una cantidad.</translation>
    </message>
    <message>
        <source>The slide record&apos;s kind &quot;%1&quot; is not brick or step.</source>
        <translation>El tipo &quot;%1&quot; del registro slide no es brick ni step.</translation>
    </message>
    <message>
        <source>The second record does not hold a ripping thickness, a turn option, a slide kind and an amount.</source>
        <translation>El registro second no contiene un ancho de las tiras, una opción de giro, un tipo de desplazamiento y una cantidad.</translation>
    </message>
    <message>
        <source>The second record&apos;s turn option &quot;%1&quot; is not 0 or 1.</source>
        <translation>La opción de giro &quot;%1&quot; del registro second no es 0 ni 1.</translation>
    </message>
    <message>
        <source>The second record&apos;s slide kind &quot;%1&quot; is not none, brick or step.</source>
        <translation>El tipo de desplazamiento &quot;%1&quot; del registro second no es none, brick ni step.</translation>
    </message>
    <message>
        <source>This is not a valid Lamellator save file</source>
        <translation>Este no es un archivo de Lamellator válido</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file.</source>
        <translation>No hay memoria suficiente para leer el archivo.</translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation>El archivo no está abierto para lectura.</translation>
    </message>
    <message>
        <source>The file is too large to be a Lamellator save file.</source>
        <translation>El archivo es demasiado grande para ser un archivo de Lamellator.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds nothing but blanks and line ends.</source>
        <translation>El archivo solo contiene espacios en blanco y saltos de línea.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 settings.</source>
        <translation>El archivo solo contiene %1 de los %2 ajustes.</translation>
    </message>
    <message>
        <source>The viewing scale &quot;%1&quot; is not a number.</source>
        <translation>La escala de vista &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>The viewing scale %1 is outside 0 to %2.</source>
        <translation>La escala de vista %1 está fuera del intervalo de 0 a %2.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 board options.</source>
        <translation>El archivo solo contiene %1 de las %2 opciones de la tabla.</translation>
    </message>
    <message>
        <source>The layer count &quot;%1&quot; is not a number.</source>
        <translation>La cantidad de listones &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>The layer count %1 is outside -32768 to 32767.</source>
        <translation>La cantidad de listones %1 está fuera del intervalo de -32768 a 32767.</translation>
    </message>
    <message>
        <source>The file lists %1 for %2.</source>
        <translation>El archivo indica %1 para %2.</translation>
    </message>
    <message>
        <source>1 species</source>
        <translation>1 especie</translation>
    </message>
    <message>
        <source>%1 species</source>
        <translation>%1 especies</translation>
    </message>
    <message>
        <source>1 layer</source>
        <translation>1 listón</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 listones</translation>
    </message>
    <message>
        <source>The file ends within its layer widths.</source>
        <translation>El archivo termina en medio de los anchos de los listones.</translation>
    </message>
    <message>
        <source>1 width</source>
        <translation>1 ancho</translation>
    </message>
    <message>
        <source>%1 widths</source>
        <translation>%1 anchos</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation>No se puede leer el archivo %1:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>el carácter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a line break (CR)</source>
        <translation>un salto de línea (CR)</translation>
    </message>
    <message>
        <source>a line break (LF)</source>
        <translation>un salto de línea (LF)</translation>
    </message>
    <message>
        <source>%1 holds %2, which a Lamellator save file cannot keep.</source>
        <translation>%1 contiene %2, que un archivo de Lamellator no puede guardar.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (%2)</source>
        <translation>el carácter &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which the Windows-1252 encoding of a Lamellator save file cannot hold.</source>
        <translation>%1 contiene %2, que la codificación Windows-1252 de un archivo de Lamellator no puede guardar.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the design.</source>
        <translation>No hay memoria suficiente para escribir el diseño.</translation>
    </message>
    <message>
        <source>The flip option %1 is not 0, 1 or 2.</source>
        <translation>La opción de volteo %1 no es 0, 1 ni 2.</translation>
    </message>
    <message>
        <source>The border option %1 is not 0, 1 or 2.</source>
        <translation>La opción de bordes %1 no es 0, 1 ni 2.</translation>
    </message>
    <message>
        <source>The design has %1 layers, more than the %2 a Lamellator save file can hold.</source>
        <translation>El diseño tiene %1 listones, más de los %2 que puede guardar un archivo de Lamellator.</translation>
    </message>
    <message>
        <source>The turned strips are not strip numbers in ascending order.</source>
        <translation>Las tiras giradas no son números de tira en orden ascendente.</translation>
    </message>
    <message>
        <source>The second glue-up&apos;s turn option %1 is not 0 or 1.</source>
        <translation>La opción de giro %1 del segundo encolado no es 0 ni 1.</translation>
    </message>
    <message>
        <source>A record of the design that this version does not know cannot be written back.</source>
        <translation>Un registro del diseño que esta versión no conoce no se puede volver a escribir.</translation>
    </message>
    <message>
        <source>The design is too large for a Lamellator save file.</source>
        <translation>El diseño es demasiado grande para un archivo de Lamellator.</translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation>El archivo no está abierto para escritura.</translation>
    </message>
    <message>
        <source>The units record does not hold one unit.</source>
        <translation>El registro de unidades no contiene una sola unidad.</translation>
    </message>
    <message>
        <source>The file&apos;s measurements are in &quot;%1&quot;, a unit this version does not know; it reads inches (in) and millimetres (mm).</source>
        <translation>Las medidas del archivo están en &quot;%1&quot;, una unidad que esta versión no conoce; lee pulgadas (in) y milímetros (mm).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a design that has no file yet</extracomment>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>The file ends before its settings.</source>
        <translation>El archivo termina antes de los ajustes.</translation>
    </message>
    <message>
        <source>The file ends within its settings.</source>
        <translation>El archivo termina en medio de los ajustes.</translation>
    </message>
    <message>
        <source>The file ends before its board options.</source>
        <translation>El archivo termina antes de las opciones de la tabla.</translation>
    </message>
    <message>
        <source>The file ends within its board options.</source>
        <translation>El archivo termina en medio de las opciones de la tabla.</translation>
    </message>
    <message>
        <source>The file ends before its layer count.</source>
        <translation>El archivo termina antes de la cantidad de listones.</translation>
    </message>
    <message>
        <source>The file ends within its layer count.</source>
        <translation>El archivo termina en medio de la cantidad de listones.</translation>
    </message>
    <message>
        <source>The file ends before its layer species.</source>
        <translation>El archivo termina antes de las especies de los listones.</translation>
    </message>
    <message>
        <source>The file ends within its layer species.</source>
        <translation>El archivo termina en medio de las especies de los listones.</translation>
    </message>
    <message>
        <source>The file ends before its layer widths.</source>
        <translation>El archivo termina antes de los anchos de los listones.</translation>
    </message>
    <message>
        <source>The flip option &quot;%1&quot; is not a number.</source>
        <translation>La opción de volteo &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>The border option &quot;%1&quot; is not a number.</source>
        <translation>La opción de bordes &quot;%1&quot; no es un número.</translation>
    </message>
</context>
<context>
    <name>DesignHistory</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo; &quot;&amp;&quot; marks the access key</extracomment>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Lamellator files (%1)</source>
        <translation>Archivos de Lamellator (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your current design?</source>
        <translation>¿Seguro que quiere borrar el diseño actual?</translation>
    </message>
    <message>
        <source>No design templates were found in:
%1</source>
        <translation>No se encontró ninguna plantilla de diseño en:
%1</translation>
    </message>
    <message>
        <source>Cannot find the design &quot;%1&quot;; it has been taken off the recent designs.</source>
        <translation>No se encuentra el diseño &quot;%1&quot;; se ha quitado de los diseños recientes.</translation>
    </message>
    <message>
        <source>Please add at least one layer before you can save</source>
        <translation>Añada al menos un listón antes de guardar</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot; antes de cerrar?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before starting a new design?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot; antes de empezar un diseño nuevo?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before opening another design?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot; antes de abrir otro diseño?</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Lamellator did not close properly. Recover the unsaved design &quot;%1&quot; from %2?</source>
        <translation>Lamellator no se cerró correctamente. ¿Recuperar el diseño sin guardar &quot;%1&quot; desde %2?</translation>
    </message>
</context>
<context>
    <name>EditingController</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <extracomment>The name of an undo step: a new wood type chosen or typed for a layer</extracomment>
        <translation>Especie de madera del listón %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <extracomment>The name of an undo step: typing in a layer&apos;s width box</extracomment>
        <translation>Ancho del listón %1</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>The edge-grain picture would have a negative width.</source>
        <translation>La imagen de veta de canto tendría un ancho negativo.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative width.</source>
        <translation>La imagen de testa tendría un ancho negativo.</translation>
    </message>
    <message>
        <source>The final picture would have a negative width.</source>
        <translation>La imagen final tendría un ancho negativo.</translation>
    </message>
    <message>
        <source>The edge-grain picture would have a negative height.</source>
        <translation>La imagen de veta de canto tendría un alto negativo.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative height.</source>
        <translation>La imagen de testa tendría un alto negativo.</translation>
    </message>
    <message>
        <source>The final picture would have a negative height.</source>
        <translation>La imagen final tendría un alto negativo.</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the end-grain board, as the result texts write it</extracomment>
        <translation>Ancho = %1</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>The length</source>
        <translation>El largo</translation>
    </message>
    <message>
        <source>The kerf</source>
        <translation>El ancho de corte</translation>
    </message>
    <message>
        <source>The ripping thickness</source>
        <translation>El ancho de las tiras</translation>
    </message>
    <message>
        <source>The thickness</source>
        <translation>El grosor</translation>
    </message>
    <message>
        <source>The end-grain length wanted</source>
        <translation>El largo deseado de la tabla de testa</translation>
    </message>
    <message>
        <source>The width of layer %1</source>
        <translation>El ancho del listón %1</translation>
    </message>
    <message>
        <source>The species of layer %1</source>
        <translation>La especie del listón %1</translation>
    </message>
    <message>
        <source>The shop setting &quot;%1&quot;</source>
        <extracomment>%1 is the setting&apos;s key, as the settings file writes it</extracomment>
        <translation>El ajuste del taller &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The slide amount</source>
        <translation>La cantidad de desplazamiento</translation>
    </message>
    <message>
        <source>The second ripping thickness</source>
        <translation>El segundo ancho de las tiras</translation>
    </message>
    <message>
        <source>The second slide amount</source>
        <translation>La segunda cantidad de desplazamiento</translation>
    </message>
    <message>
        <source>The value</source>
        <translation>El valor</translation>
    </message>
    <message>
        <source>The panel width is too large to compute.</source>
        <translation>El ancho del panel es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The sum of the kerf and the ripping thickness is too large to compute.</source>
        <translation>La suma del ancho de corte y el ancho de las tiras es demasiado grande para calcularla.</translation>
    </message>
    <message>
        <source>The number of strips is too large to compute.</source>
        <translation>El número de tiras es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The width of the leftover strip is too large to compute.</source>
        <translation>El ancho de la tira sobrante es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The amount wasted from the blade is too large to compute.</source>
        <translation>El desperdicio por la hoja es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The length of the end-grain board is too large to compute.</source>
        <translation>El largo de la tabla de testa es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>A width in the materials list is too large to compute.</source>
        <translation>Un ancho de la lista de materiales es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The board feet of the stock is too large to compute.</source>
        <translation>Los pies tablares de la madera son demasiado grandes para calcularlos.</translation>
    </message>
    <message>
        <source>The cost of the stock is too large to compute.</source>
        <translation>El coste de la madera es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The number of second strips is too large to compute.</source>
        <translation>El número de segundas tiras es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The largest slide is too large to compute.</source>
        <translation>El mayor desplazamiento es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <extracomment>%1 is the field, as &quot;The length&quot; or &quot;The width of layer 3&quot;</extracomment>
        <translation>%1 no es un número.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not a number.</source>
        <translation>El ancho &quot;%1&quot; no es un número.</translation>
    </message>
    <message>
        <source>The species of layer %1 is not one of the nine species.</source>
        <translation>La especie del listón %1 no es una de las nueve especies.</translation>
    </message>
    <message>
        <source>The kerf and the ripping thickness add up to 0.</source>
        <translation>El ancho de corte y el ancho de las tiras suman 0.</translation>
    </message>
    <message>
        <source>Layer %1 is %2 wide: a strip to rip must be wider than 0.</source>
        <translation>El listón %1 mide %2 de ancho: una tira que cortar al hilo debe tener un ancho mayor que 0.</translation>
    </message>
    <message>
        <source>The end-grain length wanted must be above 0.</source>
        <translation>El largo deseado de la tabla de testa debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not above 0: a strip to rip must be wider than 0.</source>
        <translation>El ancho &quot;%1&quot; no es mayor que 0: una tira que cortar al hilo debe tener un ancho mayor que 0.</translation>
    </message>
    <message>
        <source>%1 must be a number above 0.</source>
        <extracomment>%1 is the setting, as &quot;The planer width&quot;</extracomment>
        <translation>%1 debe ser un número mayor que 0.</translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;; %2 is the largest value it takes</extracomment>
        <translation>%1 debe ser como máximo %2.</translation>
    </message>
    <message>
        <source>The slide amount is below 0.</source>
        <translation>La cantidad de desplazamiento es menor que 0.</translation>
    </message>
    <message>
        <source>The second slide amount is below 0.</source>
        <translation>La segunda cantidad de desplazamiento es menor que 0.</translation>
    </message>
    <message>
        <source>%1 is below 0.</source>
        <extracomment>%1 is the field, as &quot;The length&quot;</extracomment>
        <translation>%1 es menor que 0.</translation>
    </message>
    <message>
        <source>The second slides take the whole length of the board: nothing is left.</source>
        <translation>Los segundos desplazamientos ocupan todo el largo de la tabla: no queda nada.</translation>
    </message>
    <message>
        <source>The slides take the whole width of the end-grain board: nothing is left.</source>
        <translation>Los desplazamientos ocupan todo el ancho de la tabla de testa: no queda nada.</translation>
    </message>
    <message>
        <source>The second ripping thickness is not above 0.</source>
        <translation>El segundo ancho de las tiras no es mayor que 0.</translation>
    </message>
    <message>
        <source>The kerf and the second ripping thickness add up to 0.</source>
        <translation>El ancho de corte y el segundo ancho de las tiras suman 0.</translation>
    </message>
    <message>
        <source>The end-grain board is too narrow for one strip of the second ripping thickness.</source>
        <translation>La tabla de testa es demasiado estrecha para una sola tira del segundo ancho de las tiras.</translation>
    </message>
    <message>
        <source>The end-grain board has no length to rip again.</source>
        <translation>La tabla de testa no tiene largo que volver a cortar al hilo.</translation>
    </message>
    <message>
        <source>The volume of the stock is too large to compute.</source>
        <translation>El volumen de la madera es demasiado grande para calcularlo.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no picture to export.</source>
        <translation>No se pudo dibujar la tabla, así que no hay imagen que exportar.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no full-size drawing to print.</source>
        <translation>No se pudo dibujar la tabla, así que no hay dibujo a tamaño real que imprimir.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to print.</source>
        <translation>No se pudo dibujar la tabla, así que no hay hoja de taller que imprimir.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to export.</source>
        <translation>No se pudo dibujar la tabla, así que no hay hoja de taller que exportar.</translation>
    </message>
</context>
<context>
    <name>FinalBoardWindow</name>
    <message>
        <source>Final Board</source>
        <translation>Tabla final</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board.</source>
        <translation>El diseño no tiene segundo encolado, así que no tiene tabla final.</translation>
    </message>
</context>
<context>
    <name>FullSizeDrawing</name>
    <message>
        <source>%1, full size (1:1)</source>
        <extracomment>%1 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>%1, tamaño real (1:1)</translation>
    </message>
    <message>
        <source>Print at actual size, not fitted to the page; tape the pages so that the crosses meet.</source>
        <translation>Imprima a tamaño real, sin ajustar a la página; una las páginas con cinta de modo que coincidan las cruces.</translation>
    </message>
    <message>
        <source>The page is too small for the full-size drawing: its printable area must be at least %1 by %2 inches.</source>
        <translation>La página es demasiado pequeña para el dibujo a tamaño real: su área imprimible debe medir al menos %1 por %2 pulgadas.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Tabla de cortar de veta de canto</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Tabla de cortar de testa</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Tabla final</translation>
    </message>
    <message>
        <source>The design has no board of any size, so there is no drawing.</source>
        <translation>El diseño no tiene ninguna tabla con tamaño, así que no hay dibujo.</translation>
    </message>
    <message>
        <source>The full-size drawing would take more than %1 pages: it is made for boards that a few pages hold.</source>
        <translation>El dibujo a tamaño real ocuparía más de %1 páginas: está pensado para tablas que quepan en unas pocas páginas.</translation>
    </message>
    <message>
        <source>The boards have more than %1 pieces, too many for a full-size drawing.</source>
        <translation>Las tablas tienen más de %1 piezas, demasiadas para un dibujo a tamaño real.</translation>
    </message>
    <message>
        <source>Page %1 of %2 - %3 - row %4 of %5, column %6 of %7</source>
        <extracomment>%3 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>Página %1 de %2 - %3 - fila %4 de %5, columna %6 de %7</translation>
    </message>
    <message>
        <source>The full-size drawing could not be started on this printer or file.</source>
        <translation>No se pudo empezar el dibujo a tamaño real en esta impresora o archivo.</translation>
    </message>
    <message>
        <source>The full-size drawing could not go on to a new page.</source>
        <translation>El dibujo a tamaño real no pudo pasar a una página nueva.</translation>
    </message>
    <message>
        <source>The full-size drawing could not be finished on this printer or file.</source>
        <translation>No se pudo terminar el dibujo a tamaño real en esta impresora o archivo.</translation>
    </message>
    <message>
        <source>This line is 100 mm long: check the printer&apos;s scale.</source>
        <translation>Esta línea mide 100 mm: compruebe la escala de la impresora.</translation>
    </message>
</context>
<context>
    <name>JpegExport</name>
    <message>
        <source>The picture is empty.</source>
        <translation>La imagen está vacía.</translation>
    </message>
    <message>
        <source>This system has no JPEG image writer (the Qt JPEG plug-in is missing).</source>
        <translation>Este sistema no tiene un escritor de imágenes JPEG (falta el complemento JPEG de Qt).</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>Add Layer</source>
        <translation>Añadir listón</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Quitar último listón</translation>
    </message>
    <message>
        <source>Insert Layer %1</source>
        <translation>Insertar listón %1</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Eliminar listón %1</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Mover listón %1</translation>
    </message>
</context>
<context>
    <name>LayerPatternController</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Repetir listones</translation>
    </message>
    <message>
        <source>Mirror Layers</source>
        <translation>Reflejar listones</translation>
    </message>
    <message>
        <source>Reverse Layers</source>
        <translation>Invertir listones</translation>
    </message>
    <message>
        <source>Set All Widths</source>
        <translation>Fijar todos los anchos</translation>
    </message>
</context>
<context>
    <name>LayerPatterns</name>
    <message>
        <source>The result would have %1 layers; a design holds at most %2.</source>
        <translation>El resultado tendría %1 listones; un diseño admite como máximo %2.</translation>
    </message>
    <message>
        <source>The first row to repeat (%1) comes after the last (%2).</source>
        <translation>La primera fila que repetir (%1) va después de la última (%2).</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are not all rows of the design, which has %3.</source>
        <extracomment>%3 is the count of layers, as &quot;5 layers&quot;</extracomment>
        <translation>Las filas %1 a %2 no son todas filas del diseño, que tiene %3.</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 listón</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 listones</translation>
    </message>
    <message>
        <source>The layers cannot be repeated %1 times.</source>
        <translation>Los listones no se pueden repetir %1 veces.</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Layer %1</source>
        <translation>Listón %1</translation>
    </message>
    <message>
        <source>Wood type of layer %1</source>
        <translation>Especie de madera del listón %1</translation>
    </message>
    <message>
        <source>Width of layer %1</source>
        <translation>Ancho del listón %1</translation>
    </message>
    <message>
        <source>Delete layer %1</source>
        <translation>Eliminar listón %1</translation>
    </message>
    <message>
        <source>Insert a layer before layer %1</source>
        <translation>Insertar un listón antes del listón %1</translation>
    </message>
    <message>
        <source>Drop place after layer %1</source>
        <translation>Punto de colocación tras el listón %1</translation>
    </message>
    <message>
        <source>Drag handle of layer %1</source>
        <translation>Asa de arrastre del listón %1</translation>
    </message>
</context>
<context>
    <name>LayerRuns</name>
    <message>
        <source>Layers %1 to %2: %3 alternating, %4 wide</source>
        <extracomment>%3 is the species, %4 the widths, each a list as &quot;1, 0.5 and 0.25&quot;</extracomment>
        <translation>Listones %1 a %2: %3 alternados, de %4 de ancho</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3 in turn, %4 wide</source>
        <translation>Listones %1 a %2: %3 sucesivamente, de %4 de ancho</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide alternating</source>
        <translation>Listones %1 a %2: %3, de %4 de ancho alternados</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide in turn</source>
        <translation>Listones %1 a %2: %3, de %4 de ancho sucesivamente</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide</source>
        <translation>Listones %1 a %2: %3, de %4 de ancho</translation>
    </message>
</context>
<context>
    <name>LayerTable</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Especie de madera del listón %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Ancho del listón %1</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Listones</translation>
    </message>
    <message>
        <source>&amp;Delete Layers</source>
        <translation>&amp;Eliminar listones</translation>
    </message>
    <message>
        <source>D&amp;uplicate Layers</source>
        <translation>&amp;Duplicar listones</translation>
    </message>
    <message>
        <source>Move Layers &amp;Up</source>
        <translation>&amp;Subir listones</translation>
    </message>
    <message>
        <source>Move Layers Do&amp;wn</source>
        <translation>&amp;Bajar listones</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The short name of Move Layers Up, on a button under the table.</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The short name of Move Layers Down, on a button under the table.</extracomment>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>LayerTableModel</name>
    <message>
        <source>Layer #</source>
        <translation>Listón n.º</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Especie de madera</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <extracomment>The heading of the layers&apos; widths, in inches.</extracomment>
        <translation>Ancho (mm)</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Ancho (in)</translation>
    </message>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Especie de madera del listón %1</translation>
    </message>
    <message>
        <source>Wood Type of %1 Layers</source>
        <translation>Especie de madera de %1 listones</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Ancho del listón %1</translation>
    </message>
    <message>
        <source>Width of %1 Layers</source>
        <translation>Ancho de %1 listones</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Eliminar listón %1</translation>
    </message>
    <message>
        <source>Delete %1 Layers</source>
        <translation>Eliminar %1 listones</translation>
    </message>
    <message>
        <source>Duplicate Layer %1</source>
        <translation>Duplicar listón %1</translation>
    </message>
    <message>
        <source>Duplicate %1 Layers</source>
        <translation>Duplicar %1 listones</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Mover listón %1</translation>
    </message>
    <message>
        <source>Move %1 Layers</source>
        <translation>Mover %1 listones</translation>
    </message>
</context>
<context>
    <name>LengthUnit</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
</context>
<context>
    <name>LumberController</name>
    <message>
        <source>The lumber list could not be read: %1

The list starts empty; OK keeps the file that could not be read as %2.</source>
        <translation>No se pudo leer la lista de madera: %1

La lista empieza vacía; Aceptar guarda el archivo que no se pudo leer como %2.</translation>
    </message>
    <message>
        <source>The lumber list that could not be read cannot be kept as %1; the list is not saved.</source>
        <translation>La lista de madera que no se pudo leer no se puede guardar como %1; la lista no se guarda.</translation>
    </message>
</context>
<context>
    <name>LumberCsv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>a quoted field is followed by more than a comma</source>
        <translation>a un campo entre comillas le sigue algo más que una coma</translation>
    </message>
    <message>
        <source>a quote stands inside a field that is not quoted</source>
        <translation>hay una comilla dentro de un campo sin comillas</translation>
    </message>
    <message>
        <source>a carriage return stands alone</source>
        <translation>hay un retorno de carro suelto</translation>
    </message>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation>tiene %1 campos, no %2</translation>
    </message>
    <message>
        <source>the species is empty</source>
        <translation>la especie está vacía</translation>
    </message>
    <message>
        <source>the thickness %1 is not one of %2</source>
        <translation>el grosor %1 no es uno de %2</translation>
    </message>
    <message>
        <source>the surfacing %1 is neither &quot;rough&quot; nor &quot;surfaced&quot;</source>
        <extracomment>&quot;rough&quot; and &quot;surfaced&quot; are the words the file holds: keep them as they are</extracomment>
        <translation>el cepillado %1 no es ni &quot;rough&quot; ni &quot;surfaced&quot;</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of inches above 0 and at most %3</source>
        <extracomment>%1 is the column&apos;s name in the file (&quot;width&quot; or &quot;length&quot;, kept as it is), %2 its value</extracomment>
        <translation>la columna %1 tiene %2, que no es un número de pulgadas mayor que 0 y como máximo %3</translation>
    </message>
    <message>
        <source>the count %1 is not a whole number of 0 or more</source>
        <translation>la cantidad %1 no es un número entero de 0 o más</translation>
    </message>
    <message>
        <source>the price %1 is not a number of 0 or more and at most %2</source>
        <translation>el precio %1 no es un número de 0 o más y como máximo %2</translation>
    </message>
    <message>
        <source>onhand is %1, not 1 or 0</source>
        <extracomment>&quot;onhand&quot; is the name of the column in the file: keep it as it is</extracomment>
        <translation>onhand es %1, no 1 ni 0</translation>
    </message>
    <message>
        <source>a row on hand needs its count</source>
        <translation>una fila disponible necesita su cantidad</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>línea %1: %2.</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>the header %1 is missing</source>
        <translation>falta el encabezado %1</translation>
    </message>
    <message>
        <source>the header is not %1</source>
        <translation>el encabezado no es %1</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la línea está vacía</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>no existe ese archivo.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a lumber list.</source>
        <translation>ocupa más de %1 MiB, demasiado para una lista de madera.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 the line at fault and why (&quot;line 3: ...&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of millimetres above 0 and at most %3</source>
        <translation>la columna %1 tiene %2, que no es un número de milímetros mayor que 0 y como máximo %3</translation>
    </message>
</context>
<context>
    <name>LumberDialog</name>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>The boards on hand and at the yard. An empty count is as many as the yard stocks; an empty price is the species&apos; price of Shop Settings.</source>
        <translation>Las tablas disponibles y las del almacén de maderas. Una cantidad vacía es tantas como tenga el almacén; un precio vacío es el precio de la especie en Ajustes del taller.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>The lumber list cannot be exported as it is. %1</source>
        <translation>La lista de madera no se puede exportar tal como está. %1</translation>
    </message>
    <message>
        <source>lumber</source>
        <extracomment>The name offered for an exported lumber list, without its &quot;.csv&quot;.</extracomment>
        <translation>madera</translation>
    </message>
    <message>
        <source>The lumber list cannot be saved as it is. %1</source>
        <translation>La lista de madera no se puede guardar tal como está. %1</translation>
    </message>
</context>
<context>
    <name>LumberPlanView</name>
    <message>
        <source>Board</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Size (in)</source>
        <extracomment>A board&apos;s width x length, in inches.</extracomment>
        <translation>Tamaño (in)</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A board&apos;s thickness class (4/4, 8/4...) and surfacing.</extracomment>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Where a board comes from: on hand, or to be bought.</extracomment>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Pies tablares</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board&apos;s width x length.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>sin precio</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation>Planificando...</translation>
    </message>
    <message>
        <source>No board of the lumber list takes a strip.</source>
        <translation>Ninguna tabla de la lista de madera recibe una tira.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3</source>
        <extracomment>A board&apos;s drawing: its number, its name and where it comes from.</extracomment>
        <translation>Tabla %1: %2, %3</translation>
    </message>
    <message>
        <source>Size (mm)</source>
        <translation>Tamaño (mm)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litros</translation>
    </message>
</context>
<context>
    <name>LumberReport</name>
    <message>
        <source>%1 %2 rough %3 x %4</source>
        <extracomment>A board of the lumber list: species, thickness class as &quot;8/4&quot;, width x length</extracomment>
        <translation>%1 %2 en bruto %3 x %4</translation>
    </message>
    <message>
        <source>%1 %2 surfaced %3 x %4</source>
        <translation>%1 %2 cepillada %3 x %4</translation>
    </message>
    <message>
        <source>on hand</source>
        <extracomment>Where a board of the plan comes from: the shop&apos;s own stock, or the lumber yard</extracomment>
        <translation>disponible</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>comprar</translation>
    </message>
    <message>
        <source>1 piece</source>
        <translation>1 pieza</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 piezas</translation>
    </message>
    <message>
        <source>from piece 1 rip layer %1 (%2 wide)</source>
        <translation>de la pieza 1 corte al hilo el listón %1 (%2 de ancho)</translation>
    </message>
    <message>
        <source>from piece 1 rip layers %1 (%2 wide)</source>
        <translation>de la pieza 1 corte al hilo los listones %1 (%2 de ancho)</translation>
    </message>
    <message>
        <source>from piece %1 layer %2 (%3 wide)</source>
        <translation>de la pieza %1 el listón %2 (%3 de ancho)</translation>
    </message>
    <message>
        <source>from piece %1 layers %2 (%3 wide)</source>
        <translation>de la pieza %1 los listones %2 (%3 de ancho)</translation>
    </message>
    <message>
        <source>Board %1, %2, %3: crosscut %4 %5 long; %6.</source>
        <extracomment>%2 is the board&apos;s name, %3 &quot;on hand&quot; or &quot;buy&quot;, %4 the pieces as &quot;2 pieces&quot;</extracomment>
        <translation>Tabla %1, %2, %3: corte a lo ancho %4 de %5 de largo; %6.</translation>
    </message>
    <message>
        <source>No listed board takes layer %1: %2.</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>Ninguna tabla de la lista admite el listón %1: %2.</translation>
    </message>
    <message>
        <source>No listed board takes layers %1: %2.</source>
        <translation>Ninguna tabla de la lista admite los listones %1: %2.</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost %5</source>
        <translation>Tablas: %1 (%2 disponibles, %3 que comprar); %4 pies tablares que comprar; coste %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost unknown (a board has no price)</source>
        <translation>Tablas: %1 (%2 disponibles, %3 que comprar); %4 pies tablares que comprar; coste desconocido (una tabla no tiene precio)</translation>
    </message>
    <message>
        <source>Layer %1 has no board: %2</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>El listón %1 no tiene tabla: %2</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <extracomment>%1 is how good the plan is, as &quot;proven optimal&quot;</extracomment>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A sum of money that cannot be worked out</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Per board: materials %1, labour %2, finish %3, margin %4 %; asking price %5</source>
        <translation>Por tabla: materiales %1, mano de obra %2, acabado %3, margen %4 %; precio de venta %5</translation>
    </message>
    <message>
        <source>%1 board feet</source>
        <translation>%1 pies tablares</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, cost %5; pieces: %6</source>
        <extracomment>%4 is the board&apos;s volume, as &quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Tabla %1: %2, %3, %4, coste %5; piezas: %6</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, no price; pieces: %5</source>
        <translation>Tabla %1: %2, %3, %4, sin precio; piezas: %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost %5</source>
        <extracomment>%4 is the volume to buy, as &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Tablas: %1 (%2 disponibles, %3 que comprar); %4 que comprar; coste %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost unknown (a board has no price)</source>
        <translation>Tablas: %1 (%2 disponibles, %3 que comprar); %4 que comprar; coste desconocido (una tabla no tiene precio)</translation>
    </message>
</context>
<context>
    <name>LumberTableModel</name>
    <message>
        <source>Species</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>A board&apos;s thickness, as a class in quarters of an inch (4/4, 8/4...).</extracomment>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Surfacing</source>
        <extracomment>Whether a board is rough or surfaced.</extracomment>
        <translation>Cepillado</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Ancho (in)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Largo (in)</translation>
    </message>
    <message>
        <source>Count</source>
        <extracomment>How many boards of this kind there are.</extracomment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>In inches, or in millimetres in a row of a class in mm (26mm to 80mm).</source>
        <translation>En pulgadas, o en milímetros en una fila de una clase de grosor en mm (26mm a 80mm).</translation>
    </message>
    <message>
        <source>Per board foot, or per cubic metre in a row of a class in mm; empty for the species&apos; price of Shop Settings.</source>
        <translation>Por pie tablar, o por metro cúbico en una fila de una clase de grosor en mm; vacío para el precio de la especie en Ajustes del taller.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A fault of one row of the lumber table; %2 is what is wrong with it.</extracomment>
        <translation>Fila %1: %2.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <extracomment>The thickness of the wood the layers are glued up from</extracomment>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The length of the boards the layers are cut from</extracomment>
        <translation>Largo:</translation>
    </message>
    <message>
        <source>Blade Kerf:</source>
        <extracomment>The width of the cut the saw blade makes</extracomment>
        <translation>Ancho de corte:</translation>
    </message>
    <message>
        <source>Add Additional Layer</source>
        <translation>Añadir otro listón</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Quitar último listón</translation>
    </message>
    <message>
        <source>LET&apos;S MAKE A CUTTIIING BOAAARD!!</source>
        <extracomment>The button that draws the boards; the stretched letters are a cheerful shout</extracomment>
        <translation>¡¡HAGAMOS UNA TAAABLA DE CORTAAAR!!</translation>
    </message>
    <message>
        <source>Layer #</source>
        <extracomment>Heading of the layer list: the number of a layer</extracomment>
        <translation>Listón n.º</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Especie de madera</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>Heading of the layer list: the width of each layer</extracomment>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Final Dimensions</source>
        <translation>Medidas finales</translation>
    </message>
    <message>
        <source>Length = </source>
        <extracomment>The finished edge-grain board; its figure follows</extracomment>
        <translation>Largo = </translation>
    </message>
    <message>
        <source>Width = </source>
        <translation>Ancho = </translation>
    </message>
    <message>
        <source>Thickness = </source>
        <translation>Grosor = </translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Lista de materiales (anchos)</translation>
    </message>
    <message>
        <source>Length =</source>
        <extracomment>The finished end-grain board; its figure follows</extracomment>
        <translation>Largo =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Grosor =</translation>
    </message>
    <message>
        <source>Viewing Scale:</source>
        <translation>Escala de vista:</translation>
    </message>
    <message>
        <source>Enable black borders?</source>
        <translation>¿Activar bordes negros?</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Tabla de cortar de veta de canto</translation>
    </message>
    <message>
        <source>Export As .jpg</source>
        <translation>Exportar como .jpg</translation>
    </message>
    <message>
        <source>Add layers first before I can make your cutting board  :)</source>
        <translation>Añada listones antes para que pueda hacer su tabla de cortar  :)</translation>
    </message>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Introduzca un número en la(s) casilla(s)</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Tabla de cortar de testa</translation>
    </message>
    <message>
        <source>End-Grain CB Properties</source>
        <extracomment>CB: cutting board</extracomment>
        <translation>Propiedades tabla de testa</translation>
    </message>
    <message>
        <source>Ripping Thickness:</source>
        <extracomment>How thick the strips are ripped from the glued-up board on the table saw</extracomment>
        <translation>Ancho de las tiras:</translation>
    </message>
    <message>
        <source>(Fence Setting)</source>
        <translation>(Posición de la guía)</translation>
    </message>
    <message>
        <source>Flip Every Other Strip?</source>
        <translation>¿Voltear una tira de cada dos?</translation>
    </message>
    <message>
        <source>Width of Leftover Strip =</source>
        <translation>Ancho de la tira sobrante =</translation>
    </message>
    <message>
        <source>Show Leftover Strip?</source>
        <translation>¿Mostrar tira sobrante?</translation>
    </message>
    <message>
        <source>Amount wasted from blade =</source>
        <translation>Desperdicio por la hoja =</translation>
    </message>
    <message>
        <source># of strips able to be cut = </source>
        <translation>N.º de tiras que se pueden cortar = </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Thickness</source>
        <extracomment>The name of an undo step (&quot;Undo Thickness&quot;): typing in the Thickness box</extracomment>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of an undo step (&quot;Undo Length&quot;): typing in the Length box</extracomment>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Ancho de corte</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Ancho de las tiras</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Voltear una tira de cada dos</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Bordes negros</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Mostrar tira sobrante</translation>
    </message>
    <message>
        <source>Viewing Scale</source>
        <translation>Escala de vista</translation>
    </message>
</context>
<context>
    <name>MeasurementConversion</name>
    <message>
        <source>Con&amp;vert Fractions and Millimetres</source>
        <translation>Con&amp;vertir fracciones y milímetros</translation>
    </message>
    <message>
        <source>Fractions and millimetres can be converted: Tools &gt; Convert Fractions and Millimetres</source>
        <extracomment>Said under a failed box&apos;s cause; the menu item&apos;s name as Tools shows it, without its &quot;&amp;&quot;</extracomment>
        <translation>Se pueden convertir fracciones y milímetros: Herramientas &gt; Convertir fracciones y milímetros</translation>
    </message>
</context>
<context>
    <name>ModernCommands</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A toolbar button&apos;s tooltip: the command and, in brackets, its key.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ModernWindow</name>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Introduzca un número en la(s) casilla(s)</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <extracomment>A menu of the menu bar; &amp; marks the letter of its access key.</extracomment>
        <translation>&amp;Listones</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Fit Boards</source>
        <translation>&amp;Ajustar tablas</translation>
    </message>
    <message>
        <source>&amp;Viewing Scale Size</source>
        <translation>Tamaño de la &amp;escala de vista</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;cercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The name of the toolbar.</extracomment>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Añadir listón</translation>
    </message>
    <message>
        <source>&amp;Remove Last Layer</source>
        <translation>&amp;Quitar último listón</translation>
    </message>
    <message>
        <source>&amp;Export Edge-Grain Picture...</source>
        <translation>Exportar imagen de &amp;veta de canto...</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The short text of the toolbar&apos;s export button.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export E&amp;nd-Grain Picture...</source>
        <translation>Exportar imagen de tes&amp;ta...</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The finished board&apos;s thickness: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The board&apos;s length: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Ancho de corte</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Ancho de las tiras</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Voltear una tira de cada dos</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Bordes negros</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Mostrar tira sobrante</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Tabla de cortar de veta de canto</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Tabla de cortar de testa</translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Lista de materiales (anchos)</translation>
    </message>
    <message>
        <source>Final Board</source>
        <extracomment>The heading of the figures of the board after the second glue-up.</extracomment>
        <translation>Tabla final</translation>
    </message>
    <message>
        <source>Cut List</source>
        <translation>Lista de cortes</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Listones</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Ajustes de la tabla</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A buy list&apos;s column heading and that column&apos;s total, e.g. &quot;Cost: 12.50&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Add layers first before I can make your cutting board  :)</source>
        <translation>Añada listones antes para que pueda hacer su tabla de cortar  :)</translation>
    </message>
    <message>
        <source>Viewing Scale: %1%</source>
        <extracomment>%1 is a percentage figure; the % after it is the percent sign.</extracomment>
        <translation>Escala de vista: %1%</translation>
    </message>
</context>
<context>
    <name>OutputController</name>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>This will print the entire form to your default printer</source>
        <translation>Se imprimirá todo el formulario en la impresora predeterminada</translation>
    </message>
    <message>
        <source>Print Full-Size Drawing</source>
        <translation>Imprimir dibujo a tamaño real</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>La imagen no tiene píxeles a esta escala, así que no hay nada que exportar.</translation>
    </message>
</context>
<context>
    <name>PatternController</name>
    <message>
        <source>Strip Layout</source>
        <extracomment>The name of an undo step: Board &gt; Strip Layout... was applied.</extracomment>
        <translation>Disposición de las tiras</translation>
    </message>
    <message>
        <source>Second Glue-Up</source>
        <extracomment>The name of an undo step: Board &gt; Second Glue-Up... was applied.</extracomment>
        <translation>Segundo encolado</translation>
    </message>
    <message>
        <source>Convert to Millimetres</source>
        <translation>Convertir a milímetros</translation>
    </message>
    <message>
        <source>Convert to Inches</source>
        <translation>Convertir a pulgadas</translation>
    </message>
    <message>
        <source>Turn Strip %1</source>
        <extracomment>The name of an undo step: an end-grain strip was turned end for end.</extracomment>
        <translation>Girar tira %1</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>La imagen no tiene píxeles a esta escala, así que no hay nada que exportar.</translation>
    </message>
</context>
<context>
    <name>PatternDialogs</name>
    <message>
        <source>None</source>
        <extracomment>The slide of the strips: none, every other strip by half (like bricks), each strip a step further.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Ladrillo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Escalón</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No strip is turned.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>, ... (%1 strips in all)</source>
        <translation>, ... (%1 tiras en total)</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The drawing could not be started.</source>
        <translation>No se pudo empezar el dibujo.</translation>
    </message>
    <message>
        <source>The drawing could not be finished.</source>
        <translation>No se pudo terminar el dibujo.</translation>
    </message>
    <message>
        <source>Edge-grain board</source>
        <translation>Tabla de veta de canto</translation>
    </message>
    <message>
        <source>End-grain board</source>
        <translation>Tabla de testa</translation>
    </message>
    <message>
        <source>Final board</source>
        <translation>Tabla final</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 tira</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 tiras</translation>
    </message>
    <message>
        <source>No length can be suggested: the end-grain length wanted is too large.</source>
        <translation>No se puede proponer un largo: el largo deseado de la tabla de testa es demasiado grande.</translation>
    </message>
    <message>
        <source>No length can be suggested: the kerf and the ripping thickness need to add up to more than 0.</source>
        <translation>No se puede proponer un largo: el ancho de corte y el ancho de las tiras deben sumar más de 0.</translation>
    </message>
    <message>
        <source>The %1 panel fits the %2 planer.</source>
        <extracomment>%1 and %2 are widths with their unit, as &quot;8.75 in&quot;</extracomment>
        <translation>El panel de %1 cabe en la cepilladora de %2.</translation>
    </message>
    <message>
        <source>Glue up in %1 panels: layers %2 and %3; plane each, then join them.</source>
        <extracomment>%2 and %3 are panels as &quot;1-3 (6 in)&quot;: their layers and their width</extracomment>
        <translation>Encole en %1 paneles: listones %2 y %3; cepille cada uno y después únalos.</translation>
    </message>
    <message>
        <source>Layer %1 (%2) is wider than the %3 planer.</source>
        <translation>El listón %1 (%2) es más ancho que la cepilladora de %3.</translation>
    </message>
    <message>
        <source>The split needs every width above 0.</source>
        <translation>La división necesita todos los anchos mayores que 0.</translation>
    </message>
    <message>
        <source>There are no layers to plane.</source>
        <translation>No hay listones que cepillar.</translation>
    </message>
    <message>
        <source>The split needs a planer width above 0.</source>
        <translation>La división necesita un ancho de cepillado mayor que 0.</translation>
    </message>
    <message>
        <source>No length can be suggested: the thickness needs to be above 0.</source>
        <translation>No se puede proponer un largo: el grosor debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>For an end-grain board at least %1 long: %2 from a panel at least %3 long.</source>
        <extracomment>%2 is the count of strips, as &quot;12 strips&quot;</extracomment>
        <translation>Para una tabla de testa de al menos %1 de largo: %2 de un panel de al menos %3 de largo.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; an odd number of strips makes the board the same from both ends.</source>
        <translation>Con el volteo activado, %1 tiras hacen que los dos extremos sean distintos; un número impar de tiras deja la tabla igual desde ambos extremos.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; %2 (length %3) or %4 (length %5) make the board the same from both ends.</source>
        <extracomment>%2 and %4 are counts of strips, as &quot;11 strips&quot;</extracomment>
        <translation>Con el volteo activado, %1 tiras hacen que los dos extremos sean distintos; %2 (largo %3) o %4 (largo %5) dejan la tabla igual desde ambos extremos.</translation>
    </message>
    <message>
        <source>The board is the same from both sides.</source>
        <translation>La tabla es igual vista desde ambas caras.</translation>
    </message>
    <message>
        <source>Layer %1 (%2, %3) faces layer %4 (%5, %6): the board is not the same from both sides.</source>
        <extracomment>%2 and %5 are species, %3 and %6 widths</extracomment>
        <translation>El listón %1 (%2, %3) está enfrentado al listón %4 (%5, %6): la tabla no es igual vista desde ambas caras.</translation>
    </message>
    <message>
        <source>Flattening takes %1 off: set the fence to the finished thickness wanted plus %1.</source>
        <translation>El aplanado quita %1: ponga la guía al grosor final deseado más %1.</translation>
    </message>
</context>
<context>
    <name>PlanController</name>
    <message>
        <source>End-grain length &amp;wanted:</source>
        <translation>Largo &amp;deseado de la tabla de testa:</translation>
    </message>
    <message>
        <source>&amp;Use This Length</source>
        <translation>&amp;Usar este largo</translation>
    </message>
    <message>
        <source>Use This Length</source>
        <extracomment>The name of an undo step: the length the plan suggests was taken.</extracomment>
        <translation>Usar este largo</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>No hay nada que imprimir.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>La impresora &quot;%1&quot; no está disponible.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so nothing was printed. Check it in the system&apos;s printer settings.</source>
        <translation>La impresora &quot;%1&quot; está detenida o informa de un error, así que no se imprimió nada. Revísela en los ajustes de impresoras del sistema.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>No se pudo empezar a imprimir en &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>Falló la impresión en &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>No hay ninguna impresora predeterminada. Elija una en los ajustes de impresoras del sistema y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Falló la impresión: %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Falló la impresión.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>No se pudo empezar a imprimir en &quot;%1&quot;: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system could not write it.</source>
        <translation>No se pudo empezar a imprimir en &quot;%1&quot;: el sistema de impresión no pudo escribirlo.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the printer reports an error.</source>
        <translation>No se pudo empezar a imprimir en &quot;%1&quot;: la impresora informa de un error.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system did not accept the job.</source>
        <translation>No se pudo empezar a imprimir en &quot;%1&quot;: el sistema de impresión no aceptó el trabajo.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>Falló la impresión en &quot;%1&quot;: la carpeta %2 no existe.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system could not write it.</source>
        <translation>Falló la impresión en &quot;%1&quot;: el sistema de impresión no pudo escribirlo.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the printer reports an error.</source>
        <translation>Falló la impresión en &quot;%1&quot;: la impresora informa de un error.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system did not accept the job.</source>
        <translation>Falló la impresión en &quot;%1&quot;: el sistema de impresión no aceptó el trabajo.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>&amp;Recover</source>
        <extracomment>The button that opens the unsaved design kept when the program last ended unexpectedly</extracomment>
        <translation>&amp;Recuperar</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>&amp;Clear</source>
        <extracomment>File &gt; Open Recent &gt; Clear: empties the list of recent designs</extracomment>
        <translation>&amp;Vaciar lista</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The recovery folder %1 is a symbolic link: unsaved designs will not be kept for recovery.</source>
        <translation>La carpeta de recuperación %1 es un enlace simbólico: los diseños sin guardar no se conservarán para recuperarlos.</translation>
    </message>
    <message>
        <source>The recovery folder %1 belongs to another user: unsaved designs will not be kept for recovery.</source>
        <translation>La carpeta de recuperación %1 pertenece a otro usuario: los diseños sin guardar no se conservarán para recuperarlos.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read, and is kept to be tried again at the next start: %2</source>
        <translation>La copia de recuperación %1 no se puede leer y se conserva para intentarlo de nuevo en el próximo inicio: %2</translation>
    </message>
</context>
<context>
    <name>RepeatLayersDialog</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Repetir listones</translation>
    </message>
    <message>
        <source>&amp;From row:</source>
        <translation>&amp;Desde la fila:</translation>
    </message>
    <message>
        <source>&amp;To row:</source>
        <translation>&amp;Hasta la fila:</translation>
    </message>
    <message>
        <source>&amp;Times more:</source>
        <translation>&amp;Veces más:</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the design&apos;s own file.</source>
        <translation>No se puede escribir el archivo %1: es el propio archivo del diseño.</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file.</source>
        <translation>No se puede escribir el archivo %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The folder %1 cannot take a new file (%2); saving writes the new file beside the old one and then renames it</source>
        <translation>La carpeta %1 no admite un archivo nuevo (%2); al guardar se escribe el archivo nuevo junto al antiguo y después se le cambia el nombre</translation>
    </message>
    <message>
        <source>There is not enough memory to make its content.</source>
        <translation>No hay memoria suficiente para crear su contenido.</translation>
    </message>
</context>
<context>
    <name>SecondGlueUpDialog</name>
    <message>
        <source>Second Glue-Up</source>
        <translation>Segundo encolado</translation>
    </message>
    <message>
        <source>&amp;Glue Up a Second Time</source>
        <translation>&amp;Encolar una segunda vez</translation>
    </message>
    <message>
        <source>Second &amp;Ripping Thickness:</source>
        <translation>Segundo &amp;ancho de las tiras:</translation>
    </message>
    <message>
        <source>&amp;Turn Every Other Strip</source>
        <translation>&amp;Girar una tira de cada dos</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>&amp;Desplazamiento:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Cantidad:</translation>
    </message>
</context>
<context>
    <name>SetAllWidthsDialog</name>
    <message>
        <source>Set All Widths</source>
        <translation>Fijar todos los anchos</translation>
    </message>
    <message>
        <source>&amp;Width of every layer:</source>
        <translation>&amp;Ancho de todos los listones:</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not a regular file: it is neither read nor written, and the settings are the defaults.</source>
        <translation>El archivo de ajustes %1 no es un archivo normal: no se lee ni se escribe, y se usan los ajustes por defecto.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB: it is neither read nor written, and the settings are the defaults.</source>
        <translation>El archivo de ajustes %1 ocupa más de 1 MB: no se lee ni se escribe, y se usan los ajustes por defecto.</translation>
    </message>
    <message>
        <source>The settings could not be saved. %1</source>
        <translation>No se pudieron guardar los ajustes. %1</translation>
    </message>
    <message>
        <source>the disk is full or the file size limit is reached</source>
        <translation>el disco está lleno o se ha alcanzado el límite de tamaño de archivo</translation>
    </message>
    <message>
        <source>the draft could not be read back</source>
        <translation>no se pudo volver a leer el borrador</translation>
    </message>
    <message>
        <source>The settings file %1 has the species &quot;%2&quot;: %3 It is left out.</source>
        <translation>El archivo de ajustes %1 tiene la especie &quot;%2&quot;: %3 Se omite.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is %5 instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong, %5 what is used</extracomment>
        <translation>El archivo de ajustes %1 tiene %2=&quot;%3&quot;: %4 Se usa %5 en su lugar.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is no price instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong</extracomment>
        <translation>El archivo de ajustes %1 tiene %2=&quot;%3&quot;: %4 En su lugar queda sin precio.</translation>
    </message>
</context>
<context>
    <name>ShopController</name>
    <message>
        <source>Print Shop Sheet</source>
        <translation>Imprimir hoja de taller</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>%1 shop sheet</source>
        <extracomment>The name offered for the exported sheet; %1 is the design&apos;s name.</extracomment>
        <translation>Hoja de taller %1</translation>
    </message>
</context>
<context>
    <name>ShopSettings</name>
    <message>
        <source>The thickness allowance</source>
        <translation>La sobremedida de grosor</translation>
    </message>
    <message>
        <source>The length allowance</source>
        <translation>La sobremedida de largo</translation>
    </message>
    <message>
        <source>The waste</source>
        <translation>El desperdicio</translation>
    </message>
    <message>
        <source>The planer width</source>
        <translation>El ancho de cepillado</translation>
    </message>
    <message>
        <source>The flattening allowance</source>
        <translation>La sobremedida de aplanado</translation>
    </message>
    <message>
        <source>The edge allowance</source>
        <translation>La sobremedida de canto</translation>
    </message>
    <message>
        <source>The rip allowance</source>
        <translation>La sobremedida de corte al hilo</translation>
    </message>
    <message>
        <source>The number of boards to make</source>
        <translation>El número de tablas que hacer</translation>
    </message>
    <message>
        <source>The labour hours per board</source>
        <translation>El número de horas de mano de obra por tabla</translation>
    </message>
    <message>
        <source>The hourly rate</source>
        <translation>La tarifa por hora</translation>
    </message>
    <message>
        <source>The finish and supplies per board</source>
        <translation>El coste de acabado y consumibles por tabla</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>El margen</translation>
    </message>
    <message>
        <source>The library setting</source>
        <translation>El ajuste de la biblioteca</translation>
    </message>
    <message>
        <source>The fractions setting</source>
        <translation>El ajuste de fracciones</translation>
    </message>
    <message>
        <source>The fraction denominator</source>
        <translation>El denominador de las fracciones</translation>
    </message>
    <message>
        <source>The price of %1</source>
        <extracomment>%1 is a species</extracomment>
        <translation>El precio de %1</translation>
    </message>
    <message>
        <source>There is no shop setting &quot;%1&quot;.</source>
        <translation>No existe el ajuste del taller &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1.</source>
        <extracomment>%1 is the setting, as &quot;The library setting&quot;</extracomment>
        <translation>%1 debe ser 0 o 1.</translation>
    </message>
    <message>
        <source>%1 must be 16, 32 or 64.</source>
        <extracomment>%1 is the setting, as &quot;The fraction denominator&quot;</extracomment>
        <translation>%1 debe ser 16, 32 o 64.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of 1 or more.</source>
        <extracomment>%1 is the setting, as &quot;The number of boards to make&quot;</extracomment>
        <translation>%1 debe ser un número entero de 1 o más.</translation>
    </message>
    <message>
        <source>%1 must be a number of 0 or more.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;</extracomment>
        <translation>%1 debe ser un número de 0 o más.</translation>
    </message>
    <message>
        <source>The price per cubic metre of %1</source>
        <translation>El precio por metro cúbico de %1</translation>
    </message>
</context>
<context>
    <name>ShopSettingsDialog</name>
    <message>
        <source>&amp;Thickness allowance (in):</source>
        <translation>Sobremedida de &amp;grosor (in):</translation>
    </message>
    <message>
        <source>&amp;Length allowance (in):</source>
        <translation>Sobremedida de &amp;largo (in):</translation>
    </message>
    <message>
        <source>&amp;Waste (%):</source>
        <translation>&amp;Desperdicio (%):</translation>
    </message>
    <message>
        <source>&amp;Planer width (in):</source>
        <translation>Ancho de &amp;cepillado (in):</translation>
    </message>
    <message>
        <source>&amp;Flattening allowance (in):</source>
        <translation>Sobremedida de &amp;aplanado (in):</translation>
    </message>
    <message>
        <source>&amp;Edge allowance per board (in):</source>
        <translation>Sobremedida de ca&amp;nto por tabla (in):</translation>
    </message>
    <message>
        <source>R&amp;ip allowance per strip (in):</source>
        <extracomment>The wood lost to ripping each strip from its board (sawing along the grain).</extracomment>
        <translation>Sobremedida de corte al &amp;hilo por tira (in):</translation>
    </message>
    <message>
        <source>&amp;Boards to make:</source>
        <translation>&amp;Tablas que hacer:</translation>
    </message>
    <message>
        <source>Labour &amp;hours per board:</source>
        <translation>Ho&amp;ras de mano de obra por tabla:</translation>
    </message>
    <message>
        <source>H&amp;ourly rate:</source>
        <translation>Tarifa por h&amp;ora:</translation>
    </message>
    <message>
        <source>Finish and &amp;supplies per board:</source>
        <translation>Acabado y cons&amp;umibles por tabla:</translation>
    </message>
    <message>
        <source>&amp;Margin (%):</source>
        <translation>&amp;Margen (%):</translation>
    </message>
    <message>
        <source>Shop Settings</source>
        <translation>Ajustes del taller</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Lumber and price per board</source>
        <translation>Madera y precio por tabla</translation>
    </message>
    <message>
        <source>Price per board foot (empty for none)</source>
        <translation>Precio por pie tablar (vacío si no hay)</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The label of a species&apos; price box; %1 is the species&apos; name.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Show inches as &amp;fractions</source>
        <translation>Mostrar las pulgadas como &amp;fracciones</translation>
    </message>
    <message>
        <source>Fractions to the &amp;nearest:</source>
        <translation>Fracciones a&amp;proximadas a:</translation>
    </message>
    <message>
        <source>Price per cubic metre (empty for none)</source>
        <translation>Precio por metro cúbico (vacío si no hay)</translation>
    </message>
</context>
<context>
    <name>ShopSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The shop sheet could not be started on this printer or file.</source>
        <translation>No se pudo empezar la hoja de taller en esta impresora o archivo.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Tabla de cortar de veta de canto</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Tabla de cortar de testa</translation>
    </message>
    <message>
        <source>Finished thickness = %1</source>
        <translation>Grosor final = %1</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Tabla final</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Listones</translation>
    </message>
    <message>
        <source>Layer #</source>
        <translation>Listón n.º</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Especie de madera</translation>
    </message>
    <message>
        <source>Buy List</source>
        <translation>Lista de compra</translation>
    </message>
    <message>
        <source>Stock allows %1 in on the thickness and %2 in on the length; board feet include %3 % waste.</source>
        <translation>La madera lleva %1 in de sobremedida en el grosor y %2 in en el largo; los pies tablares incluyen un %3 % de desperdicio.</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>the heading of the board&apos;s checks (glue lines, thin strips...)</extracomment>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Cutting Diagrams</source>
        <translation>Planes de corte</translation>
    </message>
    <message>
        <source>cost %1</source>
        <translation>coste %1</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>sin precio</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>The shop sheet could not be finished on this printer or file.</source>
        <translation>No se pudo terminar la hoja de taller en esta impresora o archivo.</translation>
    </message>
    <message>
        <source>Width (%1)</source>
        <translation>Ancho (%1)</translation>
    </message>
    <message>
        <source>Stock allows %1 mm on the thickness and %2 mm on the length; litres include %3 % waste.</source>
        <translation>La madera lleva %1 mm de sobremedida en el grosor y %2 mm en el largo; los litros incluyen un %3 % de desperdicio.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, %5</source>
        <extracomment>%1 the board&apos;s number, %2 its name, %3 where it is from, %4 its volume (&quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;), %5 its cost (&quot;cost 12.50&quot;) or &quot;no price&quot;</extracomment>
        <translation>Tabla %1: %2, %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>SpeciesDialog</name>
    <message>
        <source>Species</source>
        <translation>Especies</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Add Species</source>
        <translation>Añadir especie</translation>
    </message>
    <message>
        <source>Edit Species</source>
        <translation>Editar especie</translation>
    </message>
    <message>
        <source>Remove the species &quot;%1&quot; from your own species?</source>
        <translation>¿Quitar la especie &quot;%1&quot; de sus especies propias?</translation>
    </message>
</context>
<context>
    <name>SpeciesEditor</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>&amp;Janka hardness (lbf):</source>
        <translation>Dureza &amp;Janka (lbf):</translation>
    </message>
    <message>
        <source>&amp;Density (kg/m³):</source>
        <translation>&amp;Densidad (kg/m³):</translation>
    </message>
    <message>
        <source>Open &amp;pores</source>
        <translation>&amp;Poros abiertos</translation>
    </message>
    <message>
        <source>&amp;Oily</source>
        <translation>&amp;Aceitosa</translation>
    </message>
    <message>
        <source>&amp;Irritant</source>
        <translation>&amp;Irritante</translation>
    </message>
    <message>
        <source>No&amp;te:</source>
        <translation>No&amp;ta:</translation>
    </message>
    <message>
        <source>P&amp;rice per board foot:</source>
        <translation>P&amp;recio por pie tablar:</translation>
    </message>
    <message>
        <source>Colour of the Species</source>
        <translation>Color de la especie</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>La dureza Janka &quot;%1&quot; no es un número; deje la casilla vacía si no se conoce.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>La densidad &quot;%1&quot; no es un número; deje la casilla vacía si no se conoce.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>El precio &quot;%1&quot; no es un número; deje la casilla vacía si no se conoce.</translation>
    </message>
</context>
<context>
    <name>SpeciesFactsView</name>
    <message>
        <source>Further Materials (Widths)</source>
        <translation>Otros materiales (anchos)</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The table of the board&apos;s checks: the kind of check, the layers it concerns, what it found.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Listones</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobación</translation>
    </message>
</context>
<context>
    <name>SpeciesLibrary</name>
    <message>
        <source>Brown when cut, turns purple in light and darker brown with age; dulls blades.</source>
        <translation>Marrón al cortarla, se vuelve púrpura con la luz y de un marrón más oscuro con los años; desafila las hojas.</translation>
    </message>
    <message>
        <source>Hard (sugar) maple: the classic board wood, hard and closed-pored.</source>
        <translation>Arce duro (sugar maple): la madera clásica para tablas, dura y de poro cerrado.</translation>
    </message>
    <message>
        <source>Black cherry: darkens from pink to reddish brown with light.</source>
        <translation>Cerezo americano (black cherry): oscurece de rosado a marrón rojizo con la luz.</translation>
    </message>
    <message>
        <source>Black walnut: a rare sensitizer; its dust is best not breathed.</source>
        <translation>Nogal negro: un sensibilizante poco frecuente; mejor no respirar su polvo.</translation>
    </message>
    <message>
        <source>Genuine (Honduran) mahogany: soft for an end-grain face.</source>
        <translation>Caoba auténtica (de Honduras): blanda para una cara de testa.</translation>
    </message>
    <message>
        <source>Bright yellow, mellowing with age.</source>
        <translation>Amarillo vivo, que se suaviza con los años.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses, so unlike red oak it holds water out.</source>
        <translation>Sus poros están obstruidos por tilosis, así que, a diferencia del roble rojo, no deja pasar el agua.</translation>
    </message>
    <message>
        <source>Heavy and hard; dust may irritate the skin.</source>
        <translation>Pesada y dura; su polvo puede irritar la piel.</translation>
    </message>
    <message>
        <source>Brazilian cherry: very hard, darkens with light.</source>
        <translation>Cerezo brasileño: madera muy dura que oscurece con la luz.</translation>
    </message>
    <message>
        <source>Figures of Australian blackwood; boards sold as acacia vary.</source>
        <translation>Cifras de la acacia negra australiana (blackwood); las tablas que se venden como acacia varían.</translation>
    </message>
    <message>
        <source>White ash: ring-porous, with open pores.</source>
        <translation>Fresno blanco: de porosidad en anillo, con poros abiertos.</translation>
    </message>
    <message>
        <source>A grass, sold as glued-up board; figures vary with the make.</source>
        <translation>Una gramínea que se vende en tablero encolado; las cifras varían según el fabricante.</translation>
    </message>
    <message>
        <source>Very soft: a carving wood, not a cutting face.</source>
        <translation>Muy blanda: una madera para tallar, no para una superficie de corte.</translation>
    </message>
    <message>
        <source>American beech: moves much with moisture.</source>
        <translation>Haya americana: se mueve mucho con la humedad.</translation>
    </message>
    <message>
        <source>Yellow birch.</source>
        <translation>Abedul amarillo.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses; very durable.</source>
        <translation>Sus poros están obstruidos por tilosis; muy duradera.</translation>
    </message>
    <message>
        <source>Satine: very hard and heavy; tough on blades.</source>
        <translation>Satiné: muy dura y pesada; castiga las hojas.</translation>
    </message>
    <message>
        <source>Yellow to orange with darker streaks.</source>
        <translation>De amarillo a naranja, con vetas más oscuras.</translation>
    </message>
    <message>
        <source>Oily and a strong sensitizer; wipe it with a solvent before gluing.</source>
        <translation>Aceitosa y fuertemente sensibilizante; límpiela con un disolvente antes de encolar.</translation>
    </message>
    <message>
        <source>Shagbark hickory: very tough.</source>
        <translation>Hickory (shagbark): muy tenaz.</translation>
    </message>
    <message>
        <source>Olea europaea: wild figure; dust may irritate.</source>
        <translation>Olea europaea: veteado caprichoso; su polvo puede irritar.</translation>
    </message>
    <message>
        <source>Bright yellow that turns brown with age.</source>
        <translation>Amarillo vivo que se vuelve marrón con los años.</translation>
    </message>
    <message>
        <source>African padauk: orange-red, darkens to brown; its dust stains and irritates.</source>
        <translation>Padauk africano: rojo anaranjado, oscurece a marrón; su polvo mancha e irrita.</translation>
    </message>
    <message>
        <source>Open pores run through it: a poor end-grain food surface.</source>
        <translation>La atraviesan poros abiertos: una mala superficie de testa para alimentos.</translation>
    </message>
    <message>
        <source>Interlocked grain that tears out when planed.</source>
        <translation>Fibra entrelazada que repela al cepillar.</translation>
    </message>
    <message>
        <source>Red maple: softer than hard maple.</source>
        <translation>Arce rojo: más blando que el arce duro.</translation>
    </message>
    <message>
        <source>Oily and full of silica; wipe it with a solvent before gluing.</source>
        <translation>Aceitosa y cargada de sílice; límpiela con un disolvente antes de encolar.</translation>
    </message>
    <message>
        <source>Splinters easily; its splinters fester.</source>
        <translation>Se astilla con facilidad; sus astillas se infectan.</translation>
    </message>
    <message>
        <source>Striped; open pores and interlocked grain.</source>
        <translation>Veteado a rayas; poros abiertos y fibra entrelazada.</translation>
    </message>
    <message>
        <source>A species has no name.</source>
        <translation>Una especie no tiene nombre.</translation>
    </message>
    <message>
        <source>The species &quot;%1&quot; has no colour.</source>
        <translation>La especie &quot;%1&quot; no tiene color.</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of the species &quot;%2&quot; is not six hex digits (RRGGBB).</source>
        <translation>El color &quot;%1&quot; de la especie &quot;%2&quot; no son seis dígitos hexadecimales (RRGGBB).</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>La dureza Janka &quot;%1&quot; de la especie &quot;%2&quot; no es un número de 0 o más.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>La densidad &quot;%1&quot; de la especie &quot;%2&quot; no es un número de 0 o más.</translation>
    </message>
    <message>
        <source>The open pores option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>La opción de poros abiertos &quot;%1&quot; de la especie &quot;%2&quot; no es 0 ni 1.</translation>
    </message>
    <message>
        <source>The oily option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>La opción de aceitosa &quot;%1&quot; de la especie &quot;%2&quot; no es 0 ni 1.</translation>
    </message>
    <message>
        <source>The irritant option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>La opción de irritante &quot;%1&quot; de la especie &quot;%2&quot; no es 0 ni 1.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of the species &quot;%2&quot; is not a number from 0 to 1000000.</source>
        <translation>El precio &quot;%1&quot; de la especie &quot;%2&quot; no es un número de 0 a 1000000.</translation>
    </message>
    <message>
        <source>A species needs a name.</source>
        <translation>Una especie necesita un nombre.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>El nombre &quot;%1&quot; empieza o termina con un espacio.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>El nombre &quot;%1&quot; contiene un carácter (` | o un salto de línea) que un archivo de diseño no puede guardar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a species of the library.</source>
        <translation>&quot;%1&quot; es el nombre de una especie de la biblioteca.</translation>
    </message>
    <message>
        <source>The Janka hardness must be a number from 0 to 100000.</source>
        <translation>La dureza Janka debe ser un número de 0 a 100000.</translation>
    </message>
    <message>
        <source>The density must be a number from 0 to 100000.</source>
        <translation>La densidad debe ser un número de 0 a 100000.</translation>
    </message>
    <message>
        <source>The price must be a number from 0 to 1000000.</source>
        <translation>El precio debe ser un número de 0 a 1000000.</translation>
    </message>
    <message>
        <source>The colour is not a colour.</source>
        <translation>El color no es un color.</translation>
    </message>
    <message>
        <source>The note holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>La nota contiene un carácter (` | o un salto de línea) que un archivo de diseño no puede guardar.</translation>
    </message>
    <message>
        <source>There is a species &quot;%1&quot; already.</source>
        <translation>Ya existe una especie &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no species &quot;%1&quot; of your own.</source>
        <translation>No existe ninguna especie propia &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SpeciesTableModel</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yours</source>
        <extracomment>Whose species a row is: the user&apos;s own, or one of the library&apos;s.</extracomment>
        <translation>Propia</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Janka (lbf)</source>
        <translation>Janka (lbf)</translation>
    </message>
    <message>
        <source>Density (kg/m³)</source>
        <translation>Densidad (kg/m³)</translation>
    </message>
    <message>
        <source>Open pores</source>
        <translation>Poros abiertos</translation>
    </message>
    <message>
        <source>Oily</source>
        <translation>Aceitosa</translation>
    </message>
    <message>
        <source>Irritant</source>
        <translation>Irritante</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Price per board foot</source>
        <translation>Precio por pie tablar</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>StripLayoutDialog</name>
    <message>
        <source>Strip Layout</source>
        <translation>Disposición de las tiras</translation>
    </message>
    <message>
        <source>Turned strips:</source>
        <translation>Tiras giradas:</translation>
    </message>
    <message>
        <source>&amp;Clear Turned Strips</source>
        <translation>&amp;Borrar tiras giradas</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>&amp;Desplazamiento:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Cantidad:</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>New from Template</source>
        <translation>Nuevo desde plantilla</translation>
    </message>
</context>
<context>
    <name>UndoLimitController</name>
    <message>
        <source>A new limit applies from the next New or Open.
Steps kept for Undo (0 keeps every step):</source>
        <translation>El nuevo límite se aplica a partir del próximo Nuevo o Abrir.
Pasos que se guardan para Deshacer (0 guarda todos):</translation>
    </message>
    <message>
        <source>Steps kept for Undo (0 keeps every step):</source>
        <translation>Pasos que se guardan para Deshacer (0 guarda todos):</translation>
    </message>
    <message>
        <source>Undo Limit</source>
        <translation>Límite de deshacer</translation>
    </message>
    <message>
        <source>The undo limit must be a whole number of steps, 0 or more: &quot;%1&quot; is not.</source>
        <translation>El límite de deshacer debe ser un número entero de pasos, 0 o más: &quot;%1&quot; no lo es.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Measurements in</source>
        <translation>Medidas en</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Pulgadas</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Milímetros</translation>
    </message>
    <message>
        <source>Millimetres to inches</source>
        <translation>Milímetros a pulgadas</translation>
    </message>
    <message>
        <source>Nearest 1/&amp;64 in</source>
        <translation>Al 1/&amp;64 in más próximo</translation>
    </message>
    <message>
        <source>&amp;4 decimals</source>
        <translation>&amp;4 decimales</translation>
    </message>
</context>
<context>
    <name>View3dController</name>
    <message>
        <source>PNG files (%1)</source>
        <translation>Archivos PNG (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the picture.</source>
        <translation>No hay memoria suficiente para dibujar la imagen.</translation>
    </message>
</context>
<context>
    <name>View3dWindow</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Turns the board back to the view it opened with</extracomment>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>New Metric &amp;Design</source>
        <translation>Nuevo diseño &amp;métrico</translation>
    </message>
    <message>
        <source>New from Te&amp;mplate...</source>
        <translation>Nuevo desde &amp;plantilla...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print &amp;Full-Size Drawing...</source>
        <translation>Imprimir &amp;dibujo a tamaño real...</translation>
    </message>
    <message>
        <source>Print S&amp;hop Sheet...</source>
        <translation>Imprimir &amp;hoja de taller...</translation>
    </message>
    <message>
        <source>Expor&amp;t Shop Sheet as PDF...</source>
        <translation>&amp;Exportar hoja de taller como PDF...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo &amp;Limit...</source>
        <translation>&amp;Límite de deshacer...</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Listones</translation>
    </message>
    <message>
        <source>&amp;Repeat Layers...</source>
        <translation>&amp;Repetir listones...</translation>
    </message>
    <message>
        <source>&amp;Mirror Layers</source>
        <translation>Re&amp;flejar listones</translation>
    </message>
    <message>
        <source>Re&amp;verse Layers</source>
        <translation>&amp;Invertir listones</translation>
    </message>
    <message>
        <source>Set All &amp;Widths...</source>
        <translation>Fijar todos los an&amp;chos...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposición</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>View &gt; Layout: the window as it has always looked</extracomment>
        <translation>&amp;Clásica</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>View &gt; Layout: the window with a toolbar, docks and a layer table</extracomment>
        <translation>&amp;Moderna</translation>
    </message>
    <message>
        <source>&amp;Wood Look</source>
        <translation>Aspecto de &amp;madera</translation>
    </message>
    <message>
        <source>&amp;Oiled Finish</source>
        <translation>Acabado al ace&amp;ite</translation>
    </message>
    <message>
        <source>Fit Boards to &amp;Window</source>
        <translation>Ajustar tablas a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>The menu of the finished cutting board</extracomment>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Strip Layout...</source>
        <translation>&amp;Disposición de las tiras...</translation>
    </message>
    <message>
        <source>Second &amp;Glue-Up...</source>
        <translation>&amp;Segundo encolado...</translation>
    </message>
    <message>
        <source>&amp;Final Board</source>
        <translation>Tabla &amp;final</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>Vista &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unidades...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Cut List...</source>
        <translation>&amp;Lista de cortes...</translation>
    </message>
    <message>
        <source>&amp;Shop Settings...</source>
        <translation>&amp;Ajustes del taller...</translation>
    </message>
    <message>
        <source>L&amp;umber...</source>
        <extracomment>Tools &gt; Lumber...: the boards of rough lumber the user has in stock</extracomment>
        <translation>Ma&amp;dera...</translation>
    </message>
    <message>
        <source>S&amp;pecies...</source>
        <translation>&amp;Especies...</translation>
    </message>
    <message>
        <source>Offer the whole species &amp;library</source>
        <translation>Ofrecer toda la &amp;biblioteca de especies</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
</context>
</TS>
