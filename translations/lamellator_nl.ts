<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Board3d</name>
    <message>
        <source>The design makes no board to show in 3D: it needs layers and at least one whole strip.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>A picture cannot have a negative width or height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to draw the board at this scale.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why the file is not a design</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1 to standard output: %2.</source>
        <extracomment>%1 is what is written: &quot;the report&quot;, &quot;the help&quot; or &quot;the version&quot;; %2 the system&apos;s cause</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumber</source>
        <extracomment>the heading of the lumber plan after the cut list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Print the result texts and the materials list of the design in &lt;file&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the edge-grain picture of FILE to &lt;out&gt;: PNG, SVG or PDF by the name&apos;s extension, otherwise JPEG.</source>
        <extracomment>the option names (--export-edge), FILE and &lt;out&gt; stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the end-grain picture of FILE to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the final board of FILE&apos;s second glue-up to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the leftover strip in the exported end-grain picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a PNG picture of FILE&apos;s finished board in 3D to &lt;out&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The look of the exported JPEG and PNG pictures: flat (the default), wood or oiled; --export-3d draws wood unless told otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the shop sheet of FILE as a PDF to &lt;out&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a full-size drawing of FILE&apos;s boards as a PDF to &lt;out&gt;, over as many pages as they need.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing&apos;s page size: letter, legal, tabloid, a3, a4 or a5 (by default Letter where inches are the rule, A4 elsewhere).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the buy list, the cut steps and the plan of the design in &lt;file&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form of the cut list: text (the default), csv or json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan the cut list&apos;s strips onto the boards of the lumber list &lt;csv&gt; (with --cut-list in text or json).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, fractions (0 or 1: inch figures as fractions), fractiondenominator (16, 32 or 64) or library (0 or 1: offer the whole species library, also with --report and the exports) (repeatable).</source>
        <extracomment>the keys (thicknessallowance, price.SPECIES, ...) and their values stay as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan an end-grain board at least &lt;inches&gt; long: the strips and the panel length it needs (with --cut-list in text or json, or --export-sheet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the classic or the modern window for this run instead of the one the settings hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plans glued-up end-grain cutting boards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design file (.lmt) to open or export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give at most one design file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report takes its design file and no other option or file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-edge and --export-end need the design FILE to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-3d needs the design FILE to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-final needs the design FILE to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--look goes with --export-edge, --export-end, --export-final or --export-3d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--look is flat, wood or oiled, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--look %1 draws pixels: give --%2 a PNG or JPEG name, not &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-3d writes a PNG: &quot;%1&quot; does not end in .png.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show-strip goes with --export-end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 would write over the design file %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cut-list takes its design file and no other option or file but --format, --setting and --target-length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --cut-list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lumber goes with --cut-list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lumber goes with the text or json cut list, not csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--setting goes with --cut-list or --export-sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target-length goes with --cut-list or --export-sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target-length goes with the text or json cut list, not csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target-length takes a number of inches, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--target-length takes a length above 0, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--setting takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--setting goes with --report and the exports only as library=0 or library=1, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layout goes with the window, not with a report, a cut list or an export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--layout is classic or modern, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--page-size goes with --export-drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-drawing takes its design FILE and no other option but --page-size and --setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-drawing needs the design FILE to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-drawing writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--page-size is letter, legal, tabloid, a3, a4 or a5, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-sheet takes its design FILE and no other option but --setting and --target-length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-sheet needs the design FILE to put on the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export-sheet writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format is text, csv or json, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CuttingDiagram</name>
    <message>
        <source>Offcuts: %1 % of the boards&apos; area</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>layer widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flip option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than one %1 record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 records that this version does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends within its %1 record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than %1 species records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The species record &quot;%1&quot; holds more than a name, a colour and seven figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds a species record without a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds a species record for %1, one of the nine species.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds more than one species record for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s species record &quot;%1&quot; is faulty. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The turns record holds &quot;%1&quot;, which is not a strip number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slide record does not hold a kind and an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The slide record&apos;s kind &quot;%1&quot; is not brick or step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second record does not hold a ripping thickness, a turn option, a slide kind and an amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second record&apos;s turn option &quot;%1&quot; is not 0 or 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second record&apos;s slide kind &quot;%1&quot; is not none, brick or step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid Lamellator save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to read the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a Lamellator save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds nothing but blanks and line ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends before its %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends within its %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The viewing scale &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The viewing scale %1 is outside 0 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 board options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 is not 0, 1 or 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer count &quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer count %1 is outside -32768 to 32767.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file lists %1 for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 species</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends within its layer widths.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 widths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break (CR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line break (LF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2, which a Lamellator save file cannot keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2, which the Windows-1252 encoding of a Lamellator save file cannot hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to write the design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flip option %1 is not 0, 1 or 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The border option %1 is not 0, 1 or 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 layers, more than the %2 a Lamellator save file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The turned strips are not strip numbers in ascending order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second glue-up&apos;s turn option %1 is not 0 or 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A record of the design that this version does not know cannot be written back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design is too large for a Lamellator save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullSizeDrawing</name>
    <message>
        <source>%1, full size (1:1)</source>
        <extracomment>%1 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print at actual size, not fitted to the page; tape the pages so that the crosses meet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is too small for the full-size drawing: its printable area must be at least %1 by %2 inches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has no board of any size, so there is no drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full-size drawing would take more than %1 pages: it is made for boards that a few pages hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boards have more than %1 pieces, too many for a full-size drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2 - %3 - row %4 of %5, column %6 of %7</source>
        <extracomment>%3 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full-size drawing could not be started on this printer or file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full-size drawing could not go on to a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full-size drawing could not be finished on this printer or file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This line is 100 mm long: check the printer&apos;s scale.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpegExport</name>
    <message>
        <source>The picture is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system has no JPEG image writer (the Qt JPEG plug-in is missing).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumberCsv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted field is followed by more than a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote stands inside a field that is not quoted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a carriage return stands alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the species is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the thickness %1 is not one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the surfacing %1 is neither &quot;rough&quot; nor &quot;surfaced&quot;</source>
        <extracomment>&quot;rough&quot; and &quot;surfaced&quot; are the words the file holds: keep them as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of inches above 0 and at most %3</source>
        <extracomment>%1 is the column&apos;s name in the file (&quot;width&quot; or &quot;length&quot;, kept as it is), %2 its value</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count %1 is not a whole number of 0 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the price %1 is not a number of 0 or more and at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>onhand is %1, not 1 or 0</source>
        <extracomment>&quot;onhand&quot; is the name of the column in the file: keep it as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a row on hand needs its count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header is not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 why it cannot be read</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a lumber list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 the line at fault and why (&quot;line 3: ...&quot;)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The drawing could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge-grain board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-grain board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the design&apos;s own file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot take a new file (%2); saving writes the new file beside the old one and then renames it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to make its content.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not a regular file: it is neither read nor written, and the settings are the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB: it is neither read nor written, and the settings are the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full or the file size limit is reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the draft could not be read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 has the species &quot;%2&quot;: %3 It is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is %5 instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong, %5 what is used</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShopSheet</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop sheet could not be started on this printer or file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished thickness = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock allows %1 in on the thickness and %2 in on the length; board feet include %3 % waste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>the heading of the board&apos;s checks (glue lines, thin strips...)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting Diagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4 board feet, %5</source>
        <extracomment>%1 the board&apos;s number, %2 its name, %3 where it is from, %4 its board feet, %5 its cost (&quot;cost 12.50&quot;) or &quot;no price&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cost %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shop sheet could not be finished on this printer or file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
