<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version 1.0  (January 12, 2008)</source>
        <translation>Versie 1.0  (12 januari 2008)</translation>
    </message>
    <message>
        <source>- First release</source>
        <translation>- Eerste uitgave</translation>
    </message>
    <message>
        <source>Version 1.1  (February 3, 2008)</source>
        <translation>Versie 1.1  (3 februari 2008)</translation>
    </message>
    <message>
        <source>- Designs can be saved and opened</source>
        <translation>- Ontwerpen kunnen worden opgeslagen en geopend</translation>
    </message>
    <message>
        <source>- Fixed a redrawing problem</source>
        <translation>- Probleem met het opnieuw tekenen verholpen</translation>
    </message>
    <message>
        <source>Version 1.2  (March 22, 2008)</source>
        <translation>Versie 1.2  (22 maart 2008)</translation>
    </message>
    <message>
        <source>- Added a simple Print command</source>
        <translation>- Eenvoudige opdracht Afdrukken toegevoegd</translation>
    </message>
    <message>
        <source>- Export a board picture to a file</source>
        <translation>- Een afbeelding van een plank naar een bestand exporteren</translation>
    </message>
    <message>
        <source>Version 1.2.1  (April 5, 2008)</source>
        <translation>Versie 1.2.1  (5 april 2008)</translation>
    </message>
    <message>
        <source>- New sizes and places for the board pictures</source>
        <translation>- Nieuwe afmetingen en plaatsen voor de afbeeldingen van de planken</translation>
    </message>
    <message>
        <source>- Fixes to printing</source>
        <translation>- Verbeteringen bij het afdrukken</translation>
    </message>
    <message>
        <source>Version 1.2.2  (May 17, 2008)</source>
        <translation>Versie 1.2.2  (17 mei 2008)</translation>
    </message>
    <message>
        <source>- White background while printing, to save ink</source>
        <translation>- Witte achtergrond bij het afdrukken, om inkt te sparen</translation>
    </message>
    <message>
        <source>- Added the &quot;Show Leftover Strip?&quot; check box</source>
        <translation>- Selectievakje &quot;Reststrook tonen?&quot; toegevoegd</translation>
    </message>
    <message>
        <source>- Fixes to redrawing the boards</source>
        <translation>- Verbeteringen bij het opnieuw tekenen van de planken</translation>
    </message>
    <message>
        <source>Version 1.3  (August 9, 2008)</source>
        <translation>Versie 1.3  (9 augustus 2008)</translation>
    </message>
    <message>
        <source>- Scroll bars when the window is resized</source>
        <translation>- Schuifbalken wanneer het venster van grootte verandert</translation>
    </message>
    <message>
        <source>- Insert and delete layers anywhere in the list</source>
        <translation>- Lamellen overal in de lijst invoegen en verwijderen</translation>
    </message>
    <message>
        <source>- Reorder layers by dragging the double arrow</source>
        <translation>- Lamellen herschikken door de dubbele pijl te slepen</translation>
    </message>
    <message>
        <source>- At most 200 layers</source>
        <translation>- Hoogstens 200 lamellen</translation>
    </message>
    <message>
        <source>- Fixed New</source>
        <translation>- Opdracht Nieuw verbeterd</translation>
    </message>
    <message>
        <source>- The boards refresh after any change</source>
        <translation>- De planken worden na elke wijziging bijgewerkt</translation>
    </message>
    <message>
        <source>- The Enter key works in every box</source>
        <translation>- De Enter-toets werkt in elk vak</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Released August 9, 2008</source>
        <translation>Uitgebracht op 9 augustus 2008</translation>
    </message>
    <message>
        <source>This program is free to distribute.</source>
        <translation>Dit programma mag vrij worden verspreid.</translation>
    </message>
    <message>
        <source>Pass it on to anyone who glues up boards.</source>
        <translation>Geef het door aan iedereen die planken verlijmt.</translation>
    </message>
    <message>
        <source>THANKS!!!   :)</source>
        <translation>BEDANKT!!!   :)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Revision History</source>
        <translation>Versiegeschiedenis</translation>
    </message>
</context>
<context>
    <name>Board3d</name>
    <message>
        <source>The design makes no board to show in 3D: it needs layers and at least one whole strip.</source>
        <translation>Het ontwerp levert geen plank op om in 3D te tonen: het heeft lamellen en minstens één hele strook nodig.</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>A picture cannot have a negative width or height.</source>
        <translation>Een afbeelding kan geen negatieve breedte of hoogte hebben.</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the board at this scale.</source>
        <translation>Er is niet genoeg geheugen om de plank op deze schaal te tekenen.</translation>
    </message>
</context>
<context>
    <name>BoardChecks</name>
    <message>
        <source>Layer %1</source>
        <translation>Lamel %1</translation>
    </message>
    <message>
        <source>Layers %1</source>
        <translation>Lamellen %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the layers, as &quot;Layers 1 and 3&quot;; %2 what the check says of them</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is softer than %3 lbf; its end grain scars quickly under a knife.</source>
        <translation>%1 (%2 lbf) is zachter dan %3 lbf; het kopshout krijgt snel snijsporen van een mes.</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is more than 40 % harder than its neighbour %3 (%4 lbf); the softer wears away faster and leaves a step.</source>
        <translation>%1 (%2 lbf) is meer dan 40 % harder dan de aangrenzende %3 (%4 lbf); het zachtere hout slijt sneller en er ontstaat een opstapje.</translation>
    </message>
    <message>
        <source>%1 has open pores; on an end-grain face they soak up water and food, a poor surface for cutting food.</source>
        <translation>%1 heeft open poriën; op een kopshoutvlak nemen die water en etensresten op, een slecht oppervlak om voedsel op te snijden.</translation>
    </message>
    <message>
        <source>%1 is oily; wipe its glue faces with a solvent such as acetone just before gluing, or the glue may not hold.</source>
        <translation>%1 is olierijk; neem de lijmvlakken kort voor het verlijmen af met een oplosmiddel zoals aceton, anders hecht de lijm mogelijk niet.</translation>
    </message>
    <message>
        <source>%1 is a known irritant; wear a dust mask and gloves when cutting and sanding it.</source>
        <translation>%1 staat bekend als irriterend; draag een stofmasker en handschoenen bij het zagen en schuren.</translation>
    </message>
    <message>
        <source>%1 (%2 kg/m3) is more than 35 % denser than its neighbour %3 (%4 kg/m3); they move differently with the seasons and can crack the glue line.</source>
        <translation>%1 (%2 kg/m3) is meer dan 35 % dichter dan de aangrenzende %3 (%4 kg/m3); ze werken per seizoen verschillend en kunnen de lijmnaad laten scheuren.</translation>
    </message>
    <message>
        <source>hardness</source>
        <extracomment>The kind of a board check, in a table of the checks</extracomment>
        <translation>hardheid</translation>
    </message>
    <message>
        <source>wear</source>
        <translation>slijtage</translation>
    </message>
    <message>
        <source>pores</source>
        <translation>poriën</translation>
    </message>
    <message>
        <source>oily</source>
        <translation>olierijk</translation>
    </message>
    <message>
        <source>irritant</source>
        <translation>irriterend</translation>
    </message>
    <message>
        <source>movement</source>
        <translation>werking</translation>
    </message>
</context>
<context>
    <name>BoardPattern</name>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the final board of a second glue-up</extracomment>
        <translation>Lengte = %1</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the final board of a second glue-up</extracomment>
        <translation>Breedte = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the final board: the ripping thickness</extracomment>
        <translation>Dikte = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>Aantal te zagen stroken = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Verlies door zaagsnede = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Breedte reststrook = %1</translation>
    </message>
</context>
<context>
    <name>BoardSize</name>
    <message>
        <source>The board is too large to draw at this scale.</source>
        <translation>De plank is te groot om op deze schaal te tekenen.</translation>
    </message>
</context>
<context>
    <name>BoardsView</name>
    <message>
        <source>Boards</source>
        <translation>Planken</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Langshout-snijplank</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Kopshout-snijplank</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Eindplank</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Vul in elk vak een getal in</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board to export.</source>
        <translation>Het ontwerp heeft geen tweede verlijming en dus geen eindplank om te exporteren.</translation>
    </message>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation>Er is niet genoeg geheugen om verder te gaan.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why the file is not a design</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumber</source>
        <extracomment>the heading of the lumber plan after the cut list</extracomment>
        <translation>Hout</translation>
    </message>
    <message>
        <source>Cannot write the help to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Kan de hulptekst niet naar de standaarduitvoer schrijven: %1.</translation>
    </message>
    <message>
        <source>Cannot write the version to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Kan de versie niet naar de standaarduitvoer schrijven: %1.</translation>
    </message>
    <message>
        <source>Cannot write the report to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Kan het rapport niet naar de standaarduitvoer schrijven: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Print the result texts and the materials list of the design in &lt;file&gt;.</source>
        <translation>De resultaten en de materiaallijst van het ontwerp in &lt;file&gt; afdrukken.</translation>
    </message>
    <message>
        <source>Write the edge-grain picture of FILE to &lt;out&gt;: PNG, SVG or PDF by the name&apos;s extension, otherwise JPEG.</source>
        <extracomment>the option names (--export-edge), FILE and &lt;out&gt; stay as they are</extracomment>
        <translation>De langshoutafbeelding van FILE naar &lt;out&gt; schrijven: PNG, SVG of PDF volgens de extensie van de naam, anders JPEG.</translation>
    </message>
    <message>
        <source>Write the end-grain picture of FILE to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>De kopshoutafbeelding van FILE naar &lt;out&gt; schrijven, gekozen volgens de extensie van de naam zoals bij --export-edge.</translation>
    </message>
    <message>
        <source>Write the final board of FILE&apos;s second glue-up to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>De eindplank van de tweede verlijming van FILE naar &lt;out&gt; schrijven, gekozen volgens de extensie van de naam zoals bij --export-edge.</translation>
    </message>
    <message>
        <source>Show the leftover strip in the exported end-grain picture.</source>
        <translation>De reststrook tonen in de geëxporteerde kopshoutafbeelding.</translation>
    </message>
    <message>
        <source>Write a PNG picture of FILE&apos;s finished board in 3D to &lt;out&gt;.</source>
        <translation>Een PNG-afbeelding van de afgewerkte plank van FILE in 3D naar &lt;out&gt; schrijven.</translation>
    </message>
    <message>
        <source>The look of the exported JPEG and PNG pictures: flat (the default), wood or oiled; --export-3d draws wood unless told otherwise.</source>
        <translation>Het uiterlijk van de geëxporteerde JPEG- en PNG-afbeeldingen: flat (standaard), wood of oiled; --export-3d tekent wood, tenzij anders opgegeven.</translation>
    </message>
    <message>
        <source>Write the shop sheet of FILE as a PDF to &lt;out&gt;.</source>
        <translation>Het werkplaatsblad van FILE als PDF naar &lt;out&gt; schrijven.</translation>
    </message>
    <message>
        <source>Write a full-size drawing of FILE&apos;s boards as a PDF to &lt;out&gt;, over as many pages as they need.</source>
        <translation>Een tekening op ware grootte van de planken van FILE als PDF naar &lt;out&gt; schrijven, over zoveel pagina&apos;s als nodig.</translation>
    </message>
    <message>
        <source>The drawing&apos;s page size: letter, legal, tabloid, a3, a4 or a5 (by default Letter where inches are the rule, A4 elsewhere).</source>
        <translation>Het papierformaat van de tekening: letter, legal, tabloid, a3, a4 of a5 (standaard Letter waar inches gebruikelijk zijn, elders A4).</translation>
    </message>
    <message>
        <source>Print the buy list, the cut steps and the plan of the design in &lt;file&gt;.</source>
        <translation>De inkooplijst, de zaagstappen en het plan van het ontwerp in &lt;file&gt; afdrukken.</translation>
    </message>
    <message>
        <source>The form of the cut list: text (the default), csv or json.</source>
        <translation>De vorm van de zaaglijst: text (standaard), csv of json.</translation>
    </message>
    <message>
        <source>Plan the cut list&apos;s strips onto the boards of the lumber list &lt;csv&gt; (with --cut-list in text or json).</source>
        <translation>De stroken van de zaaglijst indelen op de planken van de houtlijst &lt;csv&gt; (met --cut-list als text of json).</translation>
    </message>
    <message>
        <source>Open the classic or the modern window for this run instead of the one the settings hold.</source>
        <translation>Voor deze keer het klassieke of het moderne venster openen in plaats van het venster uit de instellingen.</translation>
    </message>
    <message>
        <source>Plans glued-up end-grain cutting boards.</source>
        <translation>Plant verlijmde kopshout-snijplanken.</translation>
    </message>
    <message>
        <source>A design file (.lmt) to open or export.</source>
        <translation>Een ontwerpbestand (.lmt) om te openen of te exporteren.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 is meer dan eens opgegeven.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 heeft een bestandsnaam nodig.</translation>
    </message>
    <message>
        <source>Give at most one design file.</source>
        <translation>Geef hoogstens één ontwerpbestand op.</translation>
    </message>
    <message>
        <source>--report takes its design file and no other option or file.</source>
        <translation>--report neemt alleen het ontwerpbestand, geen andere optie of ander bestand.</translation>
    </message>
    <message>
        <source>--export-edge and --export-end need the design FILE to export.</source>
        <translation>--export-edge en --export-end hebben het ontwerpbestand FILE nodig om te exporteren.</translation>
    </message>
    <message>
        <source>--export-3d needs the design FILE to export.</source>
        <translation>--export-3d heeft het ontwerpbestand FILE nodig om te exporteren.</translation>
    </message>
    <message>
        <source>--export-final needs the design FILE to export.</source>
        <translation>--export-final heeft het ontwerpbestand FILE nodig om te exporteren.</translation>
    </message>
    <message>
        <source>--look goes with --export-edge, --export-end, --export-final or --export-3d.</source>
        <translation>--look hoort bij --export-edge, --export-end, --export-final of --export-3d.</translation>
    </message>
    <message>
        <source>--look is flat, wood or oiled, not &quot;%1&quot;.</source>
        <translation>--look is flat, wood of oiled, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--look %1 draws pixels: give --%2 a PNG or JPEG name, not &quot;%3&quot;.</source>
        <translation>--look %1 tekent pixels: geef --%2 een PNG- of JPEG-naam, niet &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>--export-3d writes a PNG: &quot;%1&quot; does not end in .png.</source>
        <translation>--export-3d schrijft een PNG: &quot;%1&quot; eindigt niet op .png.</translation>
    </message>
    <message>
        <source>--show-strip goes with --export-end.</source>
        <translation>--show-strip hoort bij --export-end.</translation>
    </message>
    <message>
        <source>--%1 would write over the design file %2.</source>
        <translation>--%1 zou het ontwerpbestand %2 overschrijven.</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file.</source>
        <translation>--%1 en --%2 noemen hetzelfde bestand.</translation>
    </message>
    <message>
        <source>--cut-list takes its design file and no other option or file but --format, --setting and --target-length.</source>
        <translation>--cut-list neemt alleen het ontwerpbestand, geen andere optie of ander bestand behalve --format, --setting en --target-length.</translation>
    </message>
    <message>
        <source>--format goes with --cut-list.</source>
        <translation>--format hoort bij --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with --cut-list.</source>
        <translation>--lumber hoort bij --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with the text or json cut list, not csv.</source>
        <translation>--lumber hoort bij de zaaglijst als text of json, niet csv.</translation>
    </message>
    <message>
        <source>--setting goes with --cut-list or --export-sheet.</source>
        <translation>--setting hoort bij --cut-list of --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with --cut-list or --export-sheet.</source>
        <translation>--target-length hoort bij --cut-list of --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with the text or json cut list, not csv.</source>
        <translation>--target-length hoort bij de zaaglijst als text of json, niet csv.</translation>
    </message>
    <message>
        <source>--target-length takes a number of inches, not &quot;%1&quot;.</source>
        <translation>--target-length neemt een aantal inches, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--target-length takes a length above 0, not &quot;%1&quot;.</source>
        <translation>--target-length neemt een lengte groter dan 0, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--setting takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--setting neemt KEY=VALUE, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--setting goes with --report and the exports only as library=0 or library=1, not &quot;%1&quot;.</source>
        <translation>--setting hoort bij --report en de exports alleen als library=0 of library=1, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--layout goes with the window, not with a report, a cut list or an export.</source>
        <translation>--layout hoort bij het venster, niet bij een rapport, een zaaglijst of een export.</translation>
    </message>
    <message>
        <source>--layout is classic or modern, not &quot;%1&quot;.</source>
        <translation>--layout is classic of modern, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--page-size goes with --export-drawing.</source>
        <translation>--page-size hoort bij --export-drawing.</translation>
    </message>
    <message>
        <source>--export-drawing takes its design FILE and no other option but --page-size and --setting.</source>
        <translation>--export-drawing neemt het ontwerpbestand FILE en geen andere optie behalve --page-size en --setting.</translation>
    </message>
    <message>
        <source>--export-drawing needs the design FILE to draw.</source>
        <translation>--export-drawing heeft het ontwerpbestand FILE nodig om te tekenen.</translation>
    </message>
    <message>
        <source>--export-drawing writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-drawing schrijft een PDF: &quot;%1&quot; eindigt niet op .pdf.</translation>
    </message>
    <message>
        <source>--page-size is letter, legal, tabloid, a3, a4 or a5, not &quot;%1&quot;.</source>
        <translation>--page-size is letter, legal, tabloid, a3, a4 of a5, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--export-sheet takes its design FILE and no other option but --setting and --target-length.</source>
        <translation>--export-sheet neemt het ontwerpbestand FILE en geen andere optie behalve --setting en --target-length.</translation>
    </message>
    <message>
        <source>--export-sheet needs the design FILE to put on the sheet.</source>
        <translation>--export-sheet heeft het ontwerpbestand FILE nodig om op het blad te zetten.</translation>
    </message>
    <message>
        <source>--export-sheet writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-sheet schrijft een PDF: &quot;%1&quot; eindigt niet op .pdf.</translation>
    </message>
    <message>
        <source>--format is text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format is text, csv of json, niet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (per cubic metre, for millimetre designs), fractions (0 or 1: inch figures as fractions), fractiondenominator (16, 32 or 64) or library (0 or 1: offer the whole species library, also with --report and the exports) (repeatable).</source>
        <extracomment>the keys (thicknessallowance, price.SPECIES, ...) and their values stay as they are</extracomment>
        <translation>Een werkplaatsinstelling alleen voor deze keer instellen: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (per kubieke meter, voor millimeterontwerpen), fractions (0 of 1: inchmaten als breuken), fractiondenominator (16, 32 of 64) of library (0 of 1: de hele houtsoortenbibliotheek aanbieden, ook met --report en de exports) (herhaalbaar).</translation>
    </message>
    <message>
        <source>Plan an end-grain board at least &lt;inches&gt; long (millimetres for a millimetre design): the strips and the panel length it needs (with --cut-list in text or json, or --export-sheet).</source>
        <translation>Een kopshoutplank van minstens &lt;inches&gt; lang plannen (millimeters bij een millimeterontwerp): de stroken en de paneellengte die daarvoor nodig is (met --cut-list in text of json, of --export-sheet).</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;1, 2 and 1.5&quot; is &quot;1, 2&quot; and &quot;1.5&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>CutFigures</name>
    <message>
        <source>Width = %1</source>
        <extracomment>The panel&apos;s width, and the end-grain board&apos;s, as the result texts write it</extracomment>
        <translation>Breedte = %1</translation>
    </message>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the panel before it is crosscut, and of the end-grain board</extracomment>
        <translation>Lengte = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the panel, and of the end-grain board (the ripping thickness)</extracomment>
        <translation>Dikte = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>Aantal te zagen stroken = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Verlies door zaagsnede = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Breedte reststrook = %1</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 strook</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 stroken</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Verschuif elke tweede strook %1 in de lengte, lijm ze, en zaag dan %2 van de lange kanten af; de kopshoutplank is %3 lang, %4 breed en %5 dik.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Verschuif elke strook %1 in de lengte ten opzichte van de vorige, lijm ze, en zaag dan %2 van de lange kanten af; de kopshoutplank is %3 lang, %4 breed en %5 dik.</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Verschuif elke tweede strook %1 in de lengte, lijm ze, en zaag dan %2 van de uiteinden af; de eindplank is %3 lang, %4 breed en %5 dik.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Verschuif elke strook %1 in de lengte ten opzichte van de vorige, lijm ze, en zaag dan %2 van de uiteinden af; de eindplank is %3 lang, %4 breed en %5 dik.</translation>
    </message>
    <message>
        <source>Layer %1 alone is panel %2, %3 wide, %4 long and %5 thick.</source>
        <translation>Lamel %1 vormt op zichzelf paneel %2, %3 breed, %4 lang en %5 dik.</translation>
    </message>
    <message>
        <source>Glue layers %1 to %2 up in order into panel %3, %4 wide, %5 long and %6 thick.</source>
        <translation>Verlijm de lamellen %1 tot en met %2 op volgorde tot paneel %3, %4 breed, %5 lang en %6 dik.</translation>
    </message>
    <message>
        <source>Plane panel %1 to %2 thick.</source>
        <translation>Schaaf paneel %1 op een dikte van %2.</translation>
    </message>
    <message>
        <source>Join panels 1 to %1 in order into the full panel, %2 wide, %3 long and %4 thick.</source>
        <translation>Verlijm de panelen 1 tot en met %1 op volgorde tot het volledige paneel, %2 breed, %3 lang en %4 dik.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1.</source>
        <translation>Kort de uiteinden van het paneel af op een lengte van %1.</translation>
    </message>
    <message>
        <source>Layer 1 alone is the panel, %1 wide, %2 long and %3 thick.</source>
        <translation>Lamel 1 vormt op zichzelf het paneel, %1 breed, %2 lang en %3 dik.</translation>
    </message>
    <message>
        <source>Glue the layers up in order, 1 to %1, into a panel %2 wide, %3 long and %4 thick.</source>
        <translation>Verlijm de lamellen op volgorde, 1 tot en met %1, tot een paneel van %2 breed, %3 lang en %4 dik.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1; layer %2 alone is wider than the %3 planer, so bring the panel to %4 thick by other means.</source>
        <extracomment>%3 is the planer&apos;s width with its unit, as &quot;13 in&quot;</extracomment>
        <translation>Kort de uiteinden van het paneel af op een lengte van %1; lamel %2 is op zichzelf al breder dan de vandiktebank van %3, dus breng het paneel op een andere manier op een dikte van %4.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1 and plane it to %2 thick.</source>
        <translation>Kort de uiteinden van het paneel af op een lengte van %1 en schaaf het op een dikte van %2.</translation>
    </message>
    <message>
        <source>Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.</source>
        <extracomment>%1 is the count of strips, as &quot;3 strips&quot;; %2 the species</extracomment>
        <translation>Schulp %1 %2, %3 breed, uit hout van %4 dik en %5 lang.</translation>
    </message>
    <message>
        <source>Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Kort het paneel af in %1 van %2 dik met een zaagsnede van %3 (%4 gaat verloren aan het zaagblad); de reststrook is %5 breed.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end; the layers read the same both ways, so for this design it changes nothing.</source>
        <translation>Draai elke tweede strook kop-staart om; de lamellen zijn in beide richtingen gelijk, dus bij dit ontwerp verandert dat niets.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end.</source>
        <translation>Draai elke tweede strook kop-staart om.</translation>
    </message>
    <message>
        <source>Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.</source>
        <translation>Verlijm de stroken tot de kopshoutplank, %1 lang, %2 breed en %3 dik.</translation>
    </message>
    <message>
        <source>Rip the end-grain board again along its length into %1 %2 wide with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Schulp de kopshoutplank opnieuw in de lengte in %1 van %2 breed met een zaagsnede van %3 (%4 gaat verloren aan het zaagblad); de reststrook is %5 breed.</translation>
    </message>
    <message>
        <source>Turn every other of these strips end for end.</source>
        <translation>Draai elke tweede van deze stroken kop-staart om.</translation>
    </message>
    <message>
        <source>Glue the strips into the final board, %1 long, %2 wide and %3 thick.</source>
        <translation>Verlijm de stroken tot de eindplank, %1 lang, %2 breed en %3 dik.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing to a finished thickness of %1.</source>
        <translation>Vlak de plank door schuren of frezen tot een einddikte van %1.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing: the flattening allowance of %1 leaves nothing of the %2 thick strips.</source>
        <translation>Vlak de plank door schuren of frezen: de toeslag voor het vlakken van %1 laat niets over van de stroken van %2 dik.</translation>
    </message>
    <message>
        <source>Counted exactly, the panel gives %1; the window shows %2, as its arithmetic rounds.</source>
        <translation>Precies geteld levert het paneel %1 op; het venster toont %2, omdat het zijn berekening afrondt.</translation>
    </message>
    <message>
        <source>Weight: unknown; a species in use has no density.</source>
        <translation>Gewicht: onbekend; een gebruikte houtsoort heeft geen dichtheid.</translation>
    </message>
    <message>
        <source>Weight: %1 kg (%2 lb)</source>
        <translation>Gewicht: %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Houtsoort</translation>
    </message>
    <message>
        <source>Strips</source>
        <extracomment>The heading of the column of strip counts</extracomment>
        <translation>Stroken</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Board feet</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the buy list&apos;s totals</extracomment>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Total %1; no price for %2</source>
        <extracomment>%1 is the total cost; %2 the species without a price, as &quot;Cherry and Bubinga&quot;</extracomment>
        <translation>Totaal %1; geen prijs voor %2</translation>
    </message>
    <message>
        <source>Finished thickness after flattening: %1</source>
        <translation>Einddikte na het vlakken: %1</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Inkooplijst</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>The heading of the board&apos;s checks</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>The heading of the cut steps</extracomment>
        <translation>Stappen</translation>
    </message>
    <message>
        <source>Plan</source>
        <extracomment>The heading of the plan&apos;s advice</extracomment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Finished board: %1 x %2 x %3 %4 (length x width x thickness)</source>
        <translation>Afgewerkte plank: %1 x %2 x %3 %4 (lengte x breedte x dikte)</translation>
    </message>
    <message>
        <source>%1 l (%2 m³)</source>
        <translation>%1 l (%2 m³)</translation>
    </message>
    <message>
        <source>Widths (%1)</source>
        <translation>Breedtes (%1)</translation>
    </message>
    <message>
        <source>Stock (thickness x width x length, %1)</source>
        <translation>Hout (dikte x breedte x lengte, %1)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Cubic metres</source>
        <translation>Kubieke meter</translation>
    </message>
    <message>
        <source>Also turn strip %1 end for end.</source>
        <translation>Draai ook strook %1 kop-staart om.</translation>
    </message>
    <message>
        <source>Turn strip %1 end for end.</source>
        <translation>Draai strook %1 kop-staart om.</translation>
    </message>
    <message>
        <source>Also turn strips %1 end for end.</source>
        <extracomment>%1 is the strips&apos; numbers, as &quot;2, 5 and 7&quot;</extracomment>
        <translation>Draai ook de stroken %1 kop-staart om.</translation>
    </message>
    <message>
        <source>Turn strips %1 end for end.</source>
        <translation>Draai de stroken %1 kop-staart om.</translation>
    </message>
</context>
<context>
    <name>CutListWindow</name>
    <message>
        <source>Cut List</source>
        <translation>Zaaglijst</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Inkooplijst</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stappen</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CuttingDiagram</name>
    <message>
        <source>Offcuts: %1 % of the boards&apos; area</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>Restanten: %1 % van het plankoppervlak</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>no board of its species is listed</source>
        <translation>er staat geen plank van deze houtsoort op de lijst</translation>
    </message>
    <message>
        <source>too thick for every listed board</source>
        <translation>te dik voor elke plank op de lijst</translation>
    </message>
    <message>
        <source>too wide for every listed board</source>
        <translation>te breed voor elke plank op de lijst</translation>
    </message>
    <message>
        <source>too long for every listed board</source>
        <translation>te lang voor elke plank op de lijst</translation>
    </message>
    <message>
        <source>the listed boards that fit it run out</source>
        <translation>de passende planken op de lijst zijn op</translation>
    </message>
    <message>
        <source>too many strips or lumber rows for one plan</source>
        <translation>te veel stroken of houtlijstregels voor één plan</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 strips (layers x boards to make); this one has %2.</source>
        <translation>Een houtplan neemt hoogstens %1 stroken (lamellen x te maken planken); dit plan heeft er %2.</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 lumber rows; this list has %2.</source>
        <translation>Een houtplan neemt hoogstens %1 regels van de houtlijst; deze lijst heeft er %2.</translation>
    </message>
    <message>
        <source>proven optimal</source>
        <extracomment>How good a lumber plan is: no plan is better</extracomment>
        <translation>bewezen optimaal</translation>
    </message>
    <message>
        <source>best found, within %1 % of the bound</source>
        <extracomment>How good a lumber plan is: %1 is the most a better plan could save, in percent</extracomment>
        <translation>beste gevonden, binnen %1 % van de theoretische grens</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>The file holds more than one %1 record.</source>
        <translation>Het bestand bevat meer dan één record voor %1.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records that this version does not know.</source>
        <translation>Het bestand bevat meer dan %1 records die deze versie niet kent.</translation>
    </message>
    <message>
        <source>The file ends within its %1 record.</source>
        <translation>Het bestand eindigt midden in het record voor %1.</translation>
    </message>
    <message>
        <source>The file holds more than %1 species records.</source>
        <translation>Het bestand bevat meer dan %1 houtsoortrecords.</translation>
    </message>
    <message>
        <source>The species record &quot;%1&quot; holds more than a name, a colour and seven figures.</source>
        <translation>Het houtsoortrecord &quot;%1&quot; bevat meer dan een naam, een kleur en zeven getallen.</translation>
    </message>
    <message>
        <source>The file holds a species record without a name.</source>
        <translation>Het bestand bevat een houtsoortrecord zonder naam.</translation>
    </message>
    <message>
        <source>The file holds a species record for %1, one of the nine species.</source>
        <translation>Het bestand bevat een houtsoortrecord voor %1, een van de negen houtsoorten.</translation>
    </message>
    <message>
        <source>The file holds more than one species record for &quot;%1&quot;.</source>
        <translation>Het bestand bevat meer dan één houtsoortrecord voor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The file&apos;s species record &quot;%1&quot; is faulty. %2</source>
        <translation>Het houtsoortrecord &quot;%1&quot; van het bestand is onjuist. %2</translation>
    </message>
    <message>
        <source>The turns record holds &quot;%1&quot;, which is not a strip number.</source>
        <translation>Het record met gedraaide stroken bevat &quot;%1&quot;, wat geen stroknummer is.</translation>
    </message>
    <message>
        <source>The slide record does not hold a kind and an amount.</source>
        <translation>Het verschuivingsrecord bevat niet een soort en een afstand.</translation>
    </message>
    <message>
        <source>The slide record&apos;s kind &quot;%1&quot; is not brick or step.</source>
        <translation>De soort &quot;%1&quot; in het verschuivingsrecord is niet brick of step.</translation>
    </message>
    <message>
        <source>The second record does not hold a ripping thickness, a turn option, a slide kind and an amount.</source>
        <translation>Het record van de tweede verlijming bevat niet een strookbreedte, een draaioptie, een verschuivingssoort en een afstand.</translation>
    </message>
    <message>
        <source>The second record&apos;s turn option &quot;%1&quot; is not 0 or 1.</source>
        <translation>De draaioptie &quot;%1&quot; in het record van de tweede verlijming is niet 0 of 1.</translation>
    </message>
    <message>
        <source>The second record&apos;s slide kind &quot;%1&quot; is not none, brick or step.</source>
        <translation>De verschuivingssoort &quot;%1&quot; in het record van de tweede verlijming is niet none, brick of step.</translation>
    </message>
    <message>
        <source>This is not a valid Lamellator save file</source>
        <translation>Dit is geen geldig Lamellator-bestand</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file.</source>
        <translation>Er is niet genoeg geheugen om het bestand te lezen.</translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation>Het bestand is niet geopend om te lezen.</translation>
    </message>
    <message>
        <source>The file is too large to be a Lamellator save file.</source>
        <translation>Het bestand is te groot voor een Lamellator-bestand.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Het bestand is leeg.</translation>
    </message>
    <message>
        <source>The file holds nothing but blanks and line ends.</source>
        <translation>Het bestand bevat alleen spaties en regeleinden.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 settings.</source>
        <translation>Het bestand bevat slechts %1 van de %2 instellingen.</translation>
    </message>
    <message>
        <source>The viewing scale &quot;%1&quot; is not a number.</source>
        <translation>De weergaveschaal &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>The viewing scale %1 is outside 0 to %2.</source>
        <translation>De weergaveschaal %1 ligt niet tussen 0 en %2.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 board options.</source>
        <translation>Het bestand bevat slechts %1 van de %2 plankopties.</translation>
    </message>
    <message>
        <source>The layer count &quot;%1&quot; is not a number.</source>
        <translation>Het aantal lamellen &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>The layer count %1 is outside -32768 to 32767.</source>
        <translation>Het aantal lamellen %1 ligt niet tussen -32768 en 32767.</translation>
    </message>
    <message>
        <source>The file lists %1 for %2.</source>
        <translation>Het bestand noemt %1 voor %2.</translation>
    </message>
    <message>
        <source>1 species</source>
        <translation>1 houtsoort</translation>
    </message>
    <message>
        <source>%1 species</source>
        <translation>%1 houtsoorten</translation>
    </message>
    <message>
        <source>1 layer</source>
        <translation>1 lamel</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 lamellen</translation>
    </message>
    <message>
        <source>The file ends within its layer widths.</source>
        <translation>Het bestand eindigt midden in de breedtes van de lamellen.</translation>
    </message>
    <message>
        <source>1 width</source>
        <translation>1 breedte</translation>
    </message>
    <message>
        <source>%1 widths</source>
        <translation>%1 breedtes</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation>Kan bestand %1 niet lezen:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>het teken &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a line break (CR)</source>
        <translation>een regeleinde (CR)</translation>
    </message>
    <message>
        <source>a line break (LF)</source>
        <translation>een regeleinde (LF)</translation>
    </message>
    <message>
        <source>%1 holds %2, which a Lamellator save file cannot keep.</source>
        <translation>%1 bevat %2, wat een Lamellator-bestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (%2)</source>
        <translation>het teken &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which the Windows-1252 encoding of a Lamellator save file cannot hold.</source>
        <translation>%1 bevat %2, wat de Windows-1252-codering van een Lamellator-bestand niet kan bevatten.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the design.</source>
        <translation>Er is niet genoeg geheugen om het ontwerp te schrijven.</translation>
    </message>
    <message>
        <source>The flip option %1 is not 0, 1 or 2.</source>
        <translation>De keeroptie %1 is niet 0, 1 of 2.</translation>
    </message>
    <message>
        <source>The border option %1 is not 0, 1 or 2.</source>
        <translation>De randoptie %1 is niet 0, 1 of 2.</translation>
    </message>
    <message>
        <source>The design has %1 layers, more than the %2 a Lamellator save file can hold.</source>
        <translation>Het ontwerp heeft %1 lamellen, meer dan de %2 die een Lamellator-bestand kan bevatten.</translation>
    </message>
    <message>
        <source>The turned strips are not strip numbers in ascending order.</source>
        <translation>De gedraaide stroken zijn geen stroknummers in oplopende volgorde.</translation>
    </message>
    <message>
        <source>The second glue-up&apos;s turn option %1 is not 0 or 1.</source>
        <translation>De draaioptie %1 van de tweede verlijming is niet 0 of 1.</translation>
    </message>
    <message>
        <source>A record of the design that this version does not know cannot be written back.</source>
        <translation>Een record van het ontwerp dat deze versie niet kent, kan niet worden teruggeschreven.</translation>
    </message>
    <message>
        <source>The design is too large for a Lamellator save file.</source>
        <translation>Het ontwerp is te groot voor een Lamellator-bestand.</translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation>Het bestand is niet geopend om te schrijven.</translation>
    </message>
    <message>
        <source>The units record does not hold one unit.</source>
        <translation>Het eenhedenrecord bevat niet precies één eenheid.</translation>
    </message>
    <message>
        <source>The file&apos;s measurements are in &quot;%1&quot;, a unit this version does not know; it reads inches (in) and millimetres (mm).</source>
        <translation>De maten van het bestand zijn in &quot;%1&quot;, een eenheid die deze versie niet kent; ze leest inches (in) en millimeters (mm).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a design that has no file yet</extracomment>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>The file ends before its settings.</source>
        <translation>Het bestand eindigt vóór de instellingen.</translation>
    </message>
    <message>
        <source>The file ends within its settings.</source>
        <translation>Het bestand eindigt midden in de instellingen.</translation>
    </message>
    <message>
        <source>The file ends before its board options.</source>
        <translation>Het bestand eindigt vóór de plankopties.</translation>
    </message>
    <message>
        <source>The file ends within its board options.</source>
        <translation>Het bestand eindigt midden in de plankopties.</translation>
    </message>
    <message>
        <source>The file ends before its layer count.</source>
        <translation>Het bestand eindigt vóór het aantal lamellen.</translation>
    </message>
    <message>
        <source>The file ends within its layer count.</source>
        <translation>Het bestand eindigt midden in het aantal lamellen.</translation>
    </message>
    <message>
        <source>The file ends before its layer species.</source>
        <translation>Het bestand eindigt vóór de houtsoorten van de lamellen.</translation>
    </message>
    <message>
        <source>The file ends within its layer species.</source>
        <translation>Het bestand eindigt midden in de houtsoorten van de lamellen.</translation>
    </message>
    <message>
        <source>The file ends before its layer widths.</source>
        <translation>Het bestand eindigt vóór de breedtes van de lamellen.</translation>
    </message>
    <message>
        <source>The flip option &quot;%1&quot; is not a number.</source>
        <translation>De keeroptie &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>The border option &quot;%1&quot; is not a number.</source>
        <translation>De randoptie &quot;%1&quot; is geen getal.</translation>
    </message>
</context>
<context>
    <name>DesignHistory</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo; &quot;&amp;&quot; marks the access key</extracomment>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes</extracomment>
        <translation>&amp;Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>Opnie&amp;uw: %1</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Lamellator files (%1)</source>
        <translation>Lamellator-bestanden (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle bestanden (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your current design?</source>
        <translation>Weet u zeker dat u uw huidige ontwerp wilt wissen?</translation>
    </message>
    <message>
        <source>No design templates were found in:
%1</source>
        <translation>Er zijn geen ontwerpsjablonen gevonden in:
%1</translation>
    </message>
    <message>
        <source>Cannot find the design &quot;%1&quot;; it has been taken off the recent designs.</source>
        <translation>Het ontwerp &quot;%1&quot; is niet gevonden; het is van de lijst met recente ontwerpen gehaald.</translation>
    </message>
    <message>
        <source>Please add at least one layer before you can save</source>
        <translation>Voeg minstens één lamel toe voordat u opslaat</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Wijzigingen in &quot;%1&quot; opslaan voordat u het sluit?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before starting a new design?</source>
        <translation>Wijzigingen in &quot;%1&quot; opslaan voordat u een nieuw ontwerp begint?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before opening another design?</source>
        <translation>Wijzigingen in &quot;%1&quot; opslaan voordat u een ander ontwerp opent?</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Lamellator did not close properly. Recover the unsaved design &quot;%1&quot; from %2?</source>
        <translation>Lamellator is niet goed afgesloten. Het niet-opgeslagen ontwerp &quot;%1&quot; herstellen uit %2?</translation>
    </message>
</context>
<context>
    <name>EditingController</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <extracomment>The name of an undo step: a new wood type chosen or typed for a layer</extracomment>
        <translation>Houtsoort van lamel %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <extracomment>The name of an undo step: typing in a layer&apos;s width box</extracomment>
        <translation>Breedte van lamel %1</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>The edge-grain picture would have a negative width.</source>
        <translation>De langshoutafbeelding zou een negatieve breedte hebben.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative width.</source>
        <translation>De kopshoutafbeelding zou een negatieve breedte hebben.</translation>
    </message>
    <message>
        <source>The final picture would have a negative width.</source>
        <translation>De afbeelding van de eindplank zou een negatieve breedte hebben.</translation>
    </message>
    <message>
        <source>The edge-grain picture would have a negative height.</source>
        <translation>De langshoutafbeelding zou een negatieve hoogte hebben.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative height.</source>
        <translation>De kopshoutafbeelding zou een negatieve hoogte hebben.</translation>
    </message>
    <message>
        <source>The final picture would have a negative height.</source>
        <translation>De afbeelding van de eindplank zou een negatieve hoogte hebben.</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the end-grain board, as the result texts write it</extracomment>
        <translation>Breedte = %1</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>The length</source>
        <translation>De lengte</translation>
    </message>
    <message>
        <source>The kerf</source>
        <translation>De zaagsnede</translation>
    </message>
    <message>
        <source>The ripping thickness</source>
        <translation>De strookbreedte</translation>
    </message>
    <message>
        <source>The thickness</source>
        <translation>De dikte</translation>
    </message>
    <message>
        <source>The end-grain length wanted</source>
        <translation>De gewenste kopshoutlengte</translation>
    </message>
    <message>
        <source>The width of layer %1</source>
        <translation>De breedte van lamel %1</translation>
    </message>
    <message>
        <source>The species of layer %1</source>
        <translation>De houtsoort van lamel %1</translation>
    </message>
    <message>
        <source>The shop setting &quot;%1&quot;</source>
        <extracomment>%1 is the setting&apos;s key, as the settings file writes it</extracomment>
        <translation>De werkplaatsinstelling &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The slide amount</source>
        <translation>De verschuivingsafstand</translation>
    </message>
    <message>
        <source>The second ripping thickness</source>
        <translation>De tweede strookbreedte</translation>
    </message>
    <message>
        <source>The second slide amount</source>
        <translation>De tweede verschuivingsafstand</translation>
    </message>
    <message>
        <source>The value</source>
        <translation>De waarde</translation>
    </message>
    <message>
        <source>The panel width is too large to compute.</source>
        <translation>De paneelbreedte is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The sum of the kerf and the ripping thickness is too large to compute.</source>
        <translation>De som van de zaagsnede en de strookbreedte is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The number of strips is too large to compute.</source>
        <translation>Het aantal stroken is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The width of the leftover strip is too large to compute.</source>
        <translation>De breedte van de reststrook is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The amount wasted from the blade is too large to compute.</source>
        <translation>Het verlies door de zaagsnede is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The length of the end-grain board is too large to compute.</source>
        <translation>De lengte van de kopshoutplank is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>A width in the materials list is too large to compute.</source>
        <translation>Een breedte in de materiaallijst is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The board feet of the stock is too large to compute.</source>
        <translation>Het aantal board feet van het hout is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The cost of the stock is too large to compute.</source>
        <translation>De kosten van het hout zijn te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The number of second strips is too large to compute.</source>
        <translation>Het aantal tweede stroken is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The largest slide is too large to compute.</source>
        <translation>De grootste verschuiving is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <extracomment>%1 is the field, as &quot;The length&quot; or &quot;The width of layer 3&quot;</extracomment>
        <translation>%1 is geen getal.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not a number.</source>
        <translation>De breedte &quot;%1&quot; is geen getal.</translation>
    </message>
    <message>
        <source>The species of layer %1 is not one of the nine species.</source>
        <translation>De houtsoort van lamel %1 is niet een van de negen houtsoorten.</translation>
    </message>
    <message>
        <source>The kerf and the ripping thickness add up to 0.</source>
        <translation>De zaagsnede en de strookbreedte zijn samen 0.</translation>
    </message>
    <message>
        <source>Layer %1 is %2 wide: a strip to rip must be wider than 0.</source>
        <translation>Lamel %1 is %2 breed: een strook om te schulpen moet breder zijn dan 0.</translation>
    </message>
    <message>
        <source>The end-grain length wanted must be above 0.</source>
        <translation>De gewenste kopshoutlengte moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not above 0: a strip to rip must be wider than 0.</source>
        <translation>De breedte &quot;%1&quot; is niet groter dan 0: een strook om te schulpen moet breder zijn dan 0.</translation>
    </message>
    <message>
        <source>%1 must be a number above 0.</source>
        <extracomment>%1 is the setting, as &quot;The planer width&quot;</extracomment>
        <translation>%1 moet een getal groter dan 0 zijn.</translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;; %2 is the largest value it takes</extracomment>
        <translation>%1 mag hoogstens %2 zijn.</translation>
    </message>
    <message>
        <source>The slide amount is below 0.</source>
        <translation>De verschuivingsafstand is kleiner dan 0.</translation>
    </message>
    <message>
        <source>The second slide amount is below 0.</source>
        <translation>De tweede verschuivingsafstand is kleiner dan 0.</translation>
    </message>
    <message>
        <source>%1 is below 0.</source>
        <extracomment>%1 is the field, as &quot;The length&quot;</extracomment>
        <translation>%1 is kleiner dan 0.</translation>
    </message>
    <message>
        <source>The second slides take the whole length of the board: nothing is left.</source>
        <translation>De tweede verschuivingen nemen de hele lengte van de plank in beslag: er blijft niets over.</translation>
    </message>
    <message>
        <source>The slides take the whole width of the end-grain board: nothing is left.</source>
        <translation>De verschuivingen nemen de hele breedte van de kopshoutplank in beslag: er blijft niets over.</translation>
    </message>
    <message>
        <source>The second ripping thickness is not above 0.</source>
        <translation>De tweede strookbreedte is niet groter dan 0.</translation>
    </message>
    <message>
        <source>The kerf and the second ripping thickness add up to 0.</source>
        <translation>De zaagsnede en de tweede strookbreedte zijn samen 0.</translation>
    </message>
    <message>
        <source>The end-grain board is too narrow for one strip of the second ripping thickness.</source>
        <translation>De kopshoutplank is te smal voor één strook van de tweede strookbreedte.</translation>
    </message>
    <message>
        <source>The end-grain board has no length to rip again.</source>
        <translation>De kopshoutplank heeft geen lengte om opnieuw te schulpen.</translation>
    </message>
    <message>
        <source>The volume of the stock is too large to compute.</source>
        <translation>Het volume van het hout is te groot om te berekenen.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no picture to export.</source>
        <translation>De plank kon niet worden getekend, dus er is geen afbeelding om te exporteren.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no full-size drawing to print.</source>
        <translation>De plank kon niet worden getekend, dus er is geen tekening op ware grootte om af te drukken.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to print.</source>
        <translation>De plank kon niet worden getekend, dus er is geen werkplaatsblad om af te drukken.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to export.</source>
        <translation>De plank kon niet worden getekend, dus er is geen werkplaatsblad om te exporteren.</translation>
    </message>
</context>
<context>
    <name>FinalBoardWindow</name>
    <message>
        <source>Final Board</source>
        <translation>Eindplank</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Afbeelding &amp;exporteren...</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board.</source>
        <translation>Het ontwerp heeft geen tweede verlijming en dus geen eindplank.</translation>
    </message>
</context>
<context>
    <name>FullSizeDrawing</name>
    <message>
        <source>%1, full size (1:1)</source>
        <extracomment>%1 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>%1, ware grootte (1:1)</translation>
    </message>
    <message>
        <source>Print at actual size, not fitted to the page; tape the pages so that the crosses meet.</source>
        <translation>Druk af op ware grootte, niet passend op de pagina; plak de pagina&apos;s zo aan elkaar dat de kruisen samenvallen.</translation>
    </message>
    <message>
        <source>The page is too small for the full-size drawing: its printable area must be at least %1 by %2 inches.</source>
        <translation>De pagina is te klein voor de tekening op ware grootte: het afdrukbare gebied moet minstens %1 bij %2 inch zijn.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Langshout-snijplank</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Kopshout-snijplank</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Eindplank</translation>
    </message>
    <message>
        <source>The design has no board of any size, so there is no drawing.</source>
        <translation>Het ontwerp heeft geen plank van enige afmeting, dus er is geen tekening.</translation>
    </message>
    <message>
        <source>The full-size drawing would take more than %1 pages: it is made for boards that a few pages hold.</source>
        <translation>De tekening op ware grootte zou meer dan %1 pagina&apos;s beslaan: ze is bedoeld voor planken die op een paar pagina&apos;s passen.</translation>
    </message>
    <message>
        <source>The boards have more than %1 pieces, too many for a full-size drawing.</source>
        <translation>De planken hebben meer dan %1 stukken, te veel voor een tekening op ware grootte.</translation>
    </message>
    <message>
        <source>Page %1 of %2 - %3 - row %4 of %5, column %6 of %7</source>
        <extracomment>%3 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>Pagina %1 van %2 - %3 - rij %4 van %5, kolom %6 van %7</translation>
    </message>
    <message>
        <source>The full-size drawing could not be started on this printer or file.</source>
        <translation>De tekening op ware grootte kon op deze printer of in dit bestand niet worden begonnen.</translation>
    </message>
    <message>
        <source>The full-size drawing could not go on to a new page.</source>
        <translation>De tekening op ware grootte kon niet verdergaan op een nieuwe pagina.</translation>
    </message>
    <message>
        <source>The full-size drawing could not be finished on this printer or file.</source>
        <translation>De tekening op ware grootte kon op deze printer of in dit bestand niet worden voltooid.</translation>
    </message>
    <message>
        <source>This line is 100 mm long: check the printer&apos;s scale.</source>
        <translation>Deze lijn is 100 mm lang: controleer de schaal van de printer.</translation>
    </message>
</context>
<context>
    <name>JpegExport</name>
    <message>
        <source>The picture is empty.</source>
        <translation>De afbeelding is leeg.</translation>
    </message>
    <message>
        <source>This system has no JPEG image writer (the Qt JPEG plug-in is missing).</source>
        <translation>Dit systeem heeft geen JPEG-schrijver (de JPEG-plug-in van Qt ontbreekt).</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>Add Layer</source>
        <translation>Lamel toevoegen</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Laatste lamel verwijderen</translation>
    </message>
    <message>
        <source>Insert Layer %1</source>
        <translation>Lamel %1 invoegen</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Lamel %1 verwijderen</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Lamel %1 verplaatsen</translation>
    </message>
</context>
<context>
    <name>LayerPatternController</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Lamellen herhalen</translation>
    </message>
    <message>
        <source>Mirror Layers</source>
        <translation>Lamellen spiegelen</translation>
    </message>
    <message>
        <source>Reverse Layers</source>
        <translation>Lamellen omkeren</translation>
    </message>
    <message>
        <source>Set All Widths</source>
        <translation>Alle breedtes instellen</translation>
    </message>
</context>
<context>
    <name>LayerPatterns</name>
    <message>
        <source>The result would have %1 layers; a design holds at most %2.</source>
        <translation>Het resultaat zou %1 lamellen hebben; een ontwerp bevat er hoogstens %2.</translation>
    </message>
    <message>
        <source>The first row to repeat (%1) comes after the last (%2).</source>
        <translation>De eerste rij om te herhalen (%1) komt na de laatste (%2).</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are not all rows of the design, which has %3.</source>
        <extracomment>%3 is the count of layers, as &quot;5 layers&quot;</extracomment>
        <translation>Rijen %1 tot en met %2 zijn niet allemaal rijen van het ontwerp, dat %3 heeft.</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 lamel</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 lamellen</translation>
    </message>
    <message>
        <source>The layers cannot be repeated %1 times.</source>
        <translation>De lamellen kunnen niet %1 keer worden herhaald.</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Layer %1</source>
        <translation>Lamel %1</translation>
    </message>
    <message>
        <source>Wood type of layer %1</source>
        <translation>Houtsoort van lamel %1</translation>
    </message>
    <message>
        <source>Width of layer %1</source>
        <translation>Breedte van lamel %1</translation>
    </message>
    <message>
        <source>Delete layer %1</source>
        <translation>Lamel %1 verwijderen</translation>
    </message>
    <message>
        <source>Insert a layer before layer %1</source>
        <translation>Een lamel invoegen vóór lamel %1</translation>
    </message>
    <message>
        <source>Drop place after layer %1</source>
        <translation>Neerzetplaats na lamel %1</translation>
    </message>
    <message>
        <source>Drag handle of layer %1</source>
        <translation>Sleepgreep van lamel %1</translation>
    </message>
</context>
<context>
    <name>LayerRuns</name>
    <message>
        <source>Layers %1 to %2: %3 alternating, %4 wide</source>
        <extracomment>%3 is the species, %4 the widths, each a list as &quot;1, 0.5 and 0.25&quot;</extracomment>
        <translation>Lamellen %1 tot en met %2: %3 afwisselend, %4 breed</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3 in turn, %4 wide</source>
        <translation>Lamellen %1 tot en met %2: %3 op volgorde, %4 breed</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide alternating</source>
        <translation>Lamellen %1 tot en met %2: %3, %4 breed afwisselend</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide in turn</source>
        <translation>Lamellen %1 tot en met %2: %3, %4 breed op volgorde</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide</source>
        <translation>Lamellen %1 tot en met %2: %3, %4 breed</translation>
    </message>
</context>
<context>
    <name>LayerTable</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Houtsoort van lamel %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Breedte van lamel %1</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>&amp;Delete Layers</source>
        <translation>Lamellen &amp;verwijderen</translation>
    </message>
    <message>
        <source>D&amp;uplicate Layers</source>
        <translation>Lamellen &amp;dupliceren</translation>
    </message>
    <message>
        <source>Move Layers &amp;Up</source>
        <translation>Lamellen om&amp;hoog</translation>
    </message>
    <message>
        <source>Move Layers Do&amp;wn</source>
        <translation>Lamellen om&amp;laag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The short name of Move Layers Up, on a button under the table.</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The short name of Move Layers Down, on a button under the table.</extracomment>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>LayerTableModel</name>
    <message>
        <source>Layer #</source>
        <translation>Lamel nr.</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Houtsoort</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <extracomment>The heading of the layers&apos; widths, in inches.</extracomment>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Breedte (in)</translation>
    </message>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Houtsoort van lamel %1</translation>
    </message>
    <message>
        <source>Wood Type of %1 Layers</source>
        <translation>Houtsoort van %1 lamellen</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Breedte van lamel %1</translation>
    </message>
    <message>
        <source>Width of %1 Layers</source>
        <translation>Breedte van %1 lamellen</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Lamel %1 verwijderen</translation>
    </message>
    <message>
        <source>Delete %1 Layers</source>
        <translation>%1 lamellen verwijderen</translation>
    </message>
    <message>
        <source>Duplicate Layer %1</source>
        <translation>Lamel %1 dupliceren</translation>
    </message>
    <message>
        <source>Duplicate %1 Layers</source>
        <translation>%1 lamellen dupliceren</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Lamel %1 verplaatsen</translation>
    </message>
    <message>
        <source>Move %1 Layers</source>
        <translation>%1 lamellen verplaatsen</translation>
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
        <translation>De houtlijst kon niet worden gelezen: %1

De lijst begint leeg; met OK wordt het onleesbare bestand bewaard als %2.</translation>
    </message>
    <message>
        <source>The lumber list that could not be read cannot be kept as %1; the list is not saved.</source>
        <translation>De onleesbare houtlijst kan niet als %1 worden bewaard; de lijst wordt niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>LumberCsv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>een veld tussen aanhalingstekens wordt niet afgesloten</translation>
    </message>
    <message>
        <source>a quoted field is followed by more than a comma</source>
        <translation>na een veld tussen aanhalingstekens volgt iets anders dan een komma</translation>
    </message>
    <message>
        <source>a quote stands inside a field that is not quoted</source>
        <translation>er staat een aanhalingsteken in een veld dat niet tussen aanhalingstekens staat</translation>
    </message>
    <message>
        <source>a carriage return stands alone</source>
        <translation>er staat een losse regelterugloop (CR)</translation>
    </message>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation>de regel heeft %1 velden, niet %2</translation>
    </message>
    <message>
        <source>the species is empty</source>
        <translation>de houtsoort is leeg</translation>
    </message>
    <message>
        <source>the thickness %1 is not one of %2</source>
        <translation>de dikte %1 is niet een van %2</translation>
    </message>
    <message>
        <source>the surfacing %1 is neither &quot;rough&quot; nor &quot;surfaced&quot;</source>
        <extracomment>&quot;rough&quot; and &quot;surfaced&quot; are the words the file holds: keep them as they are</extracomment>
        <translation>de oppervlaktebewerking %1 is niet &quot;rough&quot; of &quot;surfaced&quot;</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of inches above 0 and at most %3</source>
        <extracomment>%1 is the column&apos;s name in the file (&quot;width&quot; or &quot;length&quot;, kept as it is), %2 its value</extracomment>
        <translation>de waarde %2 in de kolom %1 is geen aantal inches groter dan 0 en hoogstens %3</translation>
    </message>
    <message>
        <source>the count %1 is not a whole number of 0 or more</source>
        <translation>het aantal %1 is geen geheel getal van 0 of meer</translation>
    </message>
    <message>
        <source>the price %1 is not a number of 0 or more and at most %2</source>
        <translation>de prijs %1 is geen getal van 0 of meer en hoogstens %2</translation>
    </message>
    <message>
        <source>onhand is %1, not 1 or 0</source>
        <extracomment>&quot;onhand&quot; is the name of the column in the file: keep it as it is</extracomment>
        <translation>onhand is %1, niet 1 of 0</translation>
    </message>
    <message>
        <source>a row on hand needs its count</source>
        <translation>een regel op voorraad heeft een aantal nodig</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>regel %1: %2.</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>het bestand is geen UTF-8-tekst</translation>
    </message>
    <message>
        <source>the header %1 is missing</source>
        <translation>de kolomkop %1 ontbreekt</translation>
    </message>
    <message>
        <source>the header is not %1</source>
        <translation>de kopregel is niet %1</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>de regel is leeg</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>dat bestand bestaat niet.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a lumber list.</source>
        <translation>het is groter dan %1 MiB, te groot voor een houtlijst.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 the line at fault and why (&quot;line 3: ...&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>de map kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of millimetres above 0 and at most %3</source>
        <translation>de waarde %2 in de kolom %1 is geen aantal millimeters groter dan 0 en hoogstens %3</translation>
    </message>
</context>
<context>
    <name>LumberDialog</name>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Hout</translation>
    </message>
    <message>
        <source>The boards on hand and at the yard. An empty count is as many as the yard stocks; an empty price is the species&apos; price of Shop Settings.</source>
        <translation>De planken op voorraad en bij de houthandel. Een leeg aantal staat voor zoveel als de houthandel levert; een lege prijs is de prijs van de houtsoort uit de werkplaatsinstellingen.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliceren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importeren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exporteren...</translation>
    </message>
    <message>
        <source>The lumber list cannot be exported as it is. %1</source>
        <translation>De houtlijst kan niet worden geëxporteerd zoals hij is. %1</translation>
    </message>
    <message>
        <source>lumber</source>
        <extracomment>The name offered for an exported lumber list, without its &quot;.csv&quot;.</extracomment>
        <translation>hout</translation>
    </message>
    <message>
        <source>The lumber list cannot be saved as it is. %1</source>
        <translation>De houtlijst kan niet worden opgeslagen zoals hij is. %1</translation>
    </message>
</context>
<context>
    <name>LumberPlanView</name>
    <message>
        <source>Board</source>
        <translation>Plank</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Houtsoort</translation>
    </message>
    <message>
        <source>Size (in)</source>
        <extracomment>A board&apos;s width x length, in inches.</extracomment>
        <translation>Maat (in)</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A board&apos;s thickness class (4/4, 8/4...) and surfacing.</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Where a board comes from: on hand, or to be bought.</extracomment>
        <translation>Herkomst</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Board feet</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board&apos;s width x length.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>geen prijs</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Planken</translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation>Bezig met plannen...</translation>
    </message>
    <message>
        <source>No board of the lumber list takes a strip.</source>
        <translation>Geen enkele plank van de houtlijst krijgt een strook.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3</source>
        <extracomment>A board&apos;s drawing: its number, its name and where it comes from.</extracomment>
        <translation>Plank %1: %2, %3</translation>
    </message>
    <message>
        <source>Size (mm)</source>
        <translation>Maat (mm)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Liter</translation>
    </message>
</context>
<context>
    <name>LumberReport</name>
    <message>
        <source>%1 %2 rough %3 x %4</source>
        <extracomment>A board of the lumber list: species, thickness class as &quot;8/4&quot;, width x length</extracomment>
        <translation>%1 %2 fijnbezaagd %3 x %4</translation>
    </message>
    <message>
        <source>%1 %2 surfaced %3 x %4</source>
        <translation>%1 %2 geschaafd %3 x %4</translation>
    </message>
    <message>
        <source>on hand</source>
        <extracomment>Where a board of the plan comes from: the shop&apos;s own stock, or the lumber yard</extracomment>
        <translation>op voorraad</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>kopen</translation>
    </message>
    <message>
        <source>1 piece</source>
        <translation>1 stuk</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 stukken</translation>
    </message>
    <message>
        <source>from piece 1 rip layer %1 (%2 wide)</source>
        <translation>uit stuk 1 lamel %1 schulpen (%2 breed)</translation>
    </message>
    <message>
        <source>from piece 1 rip layers %1 (%2 wide)</source>
        <translation>uit stuk 1 lamellen %1 schulpen (%2 breed)</translation>
    </message>
    <message>
        <source>from piece %1 layer %2 (%3 wide)</source>
        <translation>uit stuk %1 lamel %2 (%3 breed)</translation>
    </message>
    <message>
        <source>from piece %1 layers %2 (%3 wide)</source>
        <translation>uit stuk %1 lamellen %2 (%3 breed)</translation>
    </message>
    <message>
        <source>Board %1, %2, %3: crosscut %4 %5 long; %6.</source>
        <extracomment>%2 is the board&apos;s name, %3 &quot;on hand&quot; or &quot;buy&quot;, %4 the pieces as &quot;2 pieces&quot;</extracomment>
        <translation>Plank %1, %2, %3: afkorten in %4 van %5 lang; %6.</translation>
    </message>
    <message>
        <source>No listed board takes layer %1: %2.</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>Geen plank van de lijst past voor lamel %1: %2.</translation>
    </message>
    <message>
        <source>No listed board takes layers %1: %2.</source>
        <translation>Geen plank van de lijst past voor lamellen %1: %2.</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost %5</source>
        <translation>Planken: %1 (%2 op voorraad, %3 te kopen); %4 board feet te kopen; kosten %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost unknown (a board has no price)</source>
        <translation>Planken: %1 (%2 op voorraad, %3 te kopen); %4 board feet te kopen; kosten onbekend (een plank heeft geen prijs)</translation>
    </message>
    <message>
        <source>Layer %1 has no board: %2</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>Lamel %1 heeft geen plank: %2</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <extracomment>%1 is how good the plan is, as &quot;proven optimal&quot;</extracomment>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A sum of money that cannot be worked out</extracomment>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>Per board: materials %1, labour %2, finish %3, margin %4 %; asking price %5</source>
        <translation>Per plank: materiaal %1, arbeid %2, afwerking %3, marge %4 %; vraagprijs %5</translation>
    </message>
    <message>
        <source>%1 board feet</source>
        <translation>%1 board feet</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, cost %5; pieces: %6</source>
        <extracomment>%4 is the board&apos;s volume, as &quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Plank %1: %2, %3, %4, kosten %5; stukken: %6</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, no price; pieces: %5</source>
        <translation>Plank %1: %2, %3, %4, geen prijs; stukken: %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost %5</source>
        <extracomment>%4 is the volume to buy, as &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Planken: %1 (%2 op voorraad, %3 te kopen); %4 te kopen; kosten %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost unknown (a board has no price)</source>
        <translation>Planken: %1 (%2 op voorraad, %3 te kopen); %4 te kopen; kosten onbekend (een plank heeft geen prijs)</translation>
    </message>
</context>
<context>
    <name>LumberTableModel</name>
    <message>
        <source>Species</source>
        <translation>Houtsoort</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>A board&apos;s thickness, as a class in quarters of an inch (4/4, 8/4...).</extracomment>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Surfacing</source>
        <extracomment>Whether a board is rough or surfaced.</extracomment>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Breedte (in)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Lengte (in)</translation>
    </message>
    <message>
        <source>Count</source>
        <extracomment>How many boards of this kind there are.</extracomment>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Op voorraad</translation>
    </message>
    <message>
        <source>In inches, or in millimetres in a row of a class in mm (26mm to 80mm).</source>
        <translation>In inches, of in millimeters in een rij met een dikteklasse in mm (26mm tot 80mm).</translation>
    </message>
    <message>
        <source>Per board foot, or per cubic metre in a row of a class in mm; empty for the species&apos; price of Shop Settings.</source>
        <translation>Per board foot, of per kubieke meter in een rij met een dikteklasse in mm; leeg voor de prijs van de houtsoort uit de werkplaatsinstellingen.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A fault of one row of the lumber table; %2 is what is wrong with it.</extracomment>
        <translation>Rij %1: %2.</translation>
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
        <translation>Dikte:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The length of the boards the layers are cut from</extracomment>
        <translation>Lengte:</translation>
    </message>
    <message>
        <source>Blade Kerf:</source>
        <extracomment>The width of the cut the saw blade makes</extracomment>
        <translation>Zaagsnede:</translation>
    </message>
    <message>
        <source>Add Additional Layer</source>
        <translation>Extra lamel toevoegen</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Laatste lamel verwijderen</translation>
    </message>
    <message>
        <source>LET&apos;S MAKE A CUTTIIING BOAAARD!!</source>
        <extracomment>The button that draws the boards; the stretched letters are a cheerful shout</extracomment>
        <translation>LATEN WE EEN SNIIIJPLAAAANK MAKEN!!</translation>
    </message>
    <message>
        <source>Layer #</source>
        <extracomment>Heading of the layer list: the number of a layer</extracomment>
        <translation>Lamel nr.</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Houtsoort</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>Heading of the layer list: the width of each layer</extracomment>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Final Dimensions</source>
        <translation>Eindmaten</translation>
    </message>
    <message>
        <source>Length = </source>
        <extracomment>The finished edge-grain board; its figure follows</extracomment>
        <translation>Lengte = </translation>
    </message>
    <message>
        <source>Width = </source>
        <translation>Breedte = </translation>
    </message>
    <message>
        <source>Thickness = </source>
        <translation>Dikte = </translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Materiaallijst (breedtes)</translation>
    </message>
    <message>
        <source>Length =</source>
        <extracomment>The finished end-grain board; its figure follows</extracomment>
        <translation>Lengte =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Dikte =</translation>
    </message>
    <message>
        <source>Viewing Scale:</source>
        <translation>Weergaveschaal:</translation>
    </message>
    <message>
        <source>Enable black borders?</source>
        <translation>Zwarte randen inschakelen?</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Langshout-snijplank</translation>
    </message>
    <message>
        <source>Export As .jpg</source>
        <translation>Exporteren als .jpg</translation>
    </message>
    <message>
        <source>Add layers first before I can make your cutting board  :)</source>
        <translation>Voeg eerst lamellen toe, dan kan ik uw snijplank maken  :)</translation>
    </message>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Vul in elk vak een getal in</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Kopshout-snijplank</translation>
    </message>
    <message>
        <source>End-Grain CB Properties</source>
        <extracomment>CB: cutting board</extracomment>
        <translation>Eigenschappen kopshoutplank</translation>
    </message>
    <message>
        <source>Ripping Thickness:</source>
        <extracomment>How thick the strips are ripped from the glued-up board on the table saw</extracomment>
        <translation>Strookbreedte:</translation>
    </message>
    <message>
        <source>(Fence Setting)</source>
        <translation>(Stand langsgeleider)</translation>
    </message>
    <message>
        <source>Flip Every Other Strip?</source>
        <translation>Elke tweede strook keren?</translation>
    </message>
    <message>
        <source>Width of Leftover Strip =</source>
        <translation>Breedte reststrook =</translation>
    </message>
    <message>
        <source>Show Leftover Strip?</source>
        <translation>Reststrook tonen?</translation>
    </message>
    <message>
        <source>Amount wasted from blade =</source>
        <translation>Verlies door zaagsnede =</translation>
    </message>
    <message>
        <source># of strips able to be cut = </source>
        <translation>Aantal te zagen stroken = </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Thickness</source>
        <extracomment>The name of an undo step (&quot;Undo Thickness&quot;): typing in the Thickness box</extracomment>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of an undo step (&quot;Undo Length&quot;): typing in the Length box</extracomment>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Zaagsnede</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Strookbreedte</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Elke tweede strook keren</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Zwarte randen</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Reststrook tonen</translation>
    </message>
    <message>
        <source>Viewing Scale</source>
        <translation>Weergaveschaal</translation>
    </message>
</context>
<context>
    <name>MeasurementConversion</name>
    <message>
        <source>Con&amp;vert Fractions and Millimetres</source>
        <translation>Breuken en millimeters om&amp;rekenen</translation>
    </message>
    <message>
        <source>Fractions and millimetres can be converted: Tools &gt; Convert Fractions and Millimetres</source>
        <extracomment>Said under a failed box&apos;s cause; the menu item&apos;s name as Tools shows it, without its &quot;&amp;&quot;</extracomment>
        <translation>Breuken en millimeters kunnen worden omgerekend: Extra &gt; Breuken en millimeters omrekenen</translation>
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
        <translation>Vul in elk vak een getal in</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <extracomment>A menu of the menu bar; &amp; marks the letter of its access key.</extracomment>
        <translation>&amp;Lamellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Fit Boards</source>
        <translation>Planken &amp;passend tonen</translation>
    </message>
    <message>
        <source>&amp;Viewing Scale Size</source>
        <translation>&amp;Weergaveschaal</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The name of the toolbar.</extracomment>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>Lamel &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Remove Last Layer</source>
        <translation>Laatste lamel &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Export Edge-Grain Picture...</source>
        <translation>Langshoutafbeelding &amp;exporteren...</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The short text of the toolbar&apos;s export button.</extracomment>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Export E&amp;nd-Grain Picture...</source>
        <translation>&amp;Kopshoutafbeelding exporteren...</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The finished board&apos;s thickness: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The board&apos;s length: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Zaagsnede</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Strookbreedte</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Elke tweede strook keren</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Zwarte randen</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Reststrook tonen</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Langshout-snijplank</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Kopshout-snijplank</translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Materiaallijst (breedtes)</translation>
    </message>
    <message>
        <source>Final Board</source>
        <extracomment>The heading of the figures of the board after the second glue-up.</extracomment>
        <translation>Eindplank</translation>
    </message>
    <message>
        <source>Cut List</source>
        <translation>Zaaglijst</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Plankinstellingen</translation>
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
        <translation>Voeg eerst lamellen toe, dan kan ik uw snijplank maken  :)</translation>
    </message>
    <message>
        <source>Viewing Scale: %1%</source>
        <extracomment>%1 is a percentage figure; the % after it is the percent sign.</extracomment>
        <translation>Weergaveschaal: %1%</translation>
    </message>
</context>
<context>
    <name>OutputController</name>
    <message>
        <source>Continue?</source>
        <translation>Doorgaan?</translation>
    </message>
    <message>
        <source>This will print the entire form to your default printer</source>
        <translation>Hiermee wordt het hele formulier op uw standaardprinter afgedrukt</translation>
    </message>
    <message>
        <source>Print Full-Size Drawing</source>
        <translation>Tekening op ware grootte afdrukken</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>De afbeelding heeft op deze schaal geen pixels, dus er is niets te exporteren.</translation>
    </message>
</context>
<context>
    <name>PatternController</name>
    <message>
        <source>Strip Layout</source>
        <extracomment>The name of an undo step: Board &gt; Strip Layout... was applied.</extracomment>
        <translation>Strookindeling</translation>
    </message>
    <message>
        <source>Second Glue-Up</source>
        <extracomment>The name of an undo step: Board &gt; Second Glue-Up... was applied.</extracomment>
        <translation>Tweede verlijming</translation>
    </message>
    <message>
        <source>Convert to Millimetres</source>
        <translation>Omrekenen naar millimeters</translation>
    </message>
    <message>
        <source>Convert to Inches</source>
        <translation>Omrekenen naar inches</translation>
    </message>
    <message>
        <source>Turn Strip %1</source>
        <extracomment>The name of an undo step: an end-grain strip was turned end for end.</extracomment>
        <translation>Strook %1 draaien</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>De afbeelding heeft op deze schaal geen pixels, dus er is niets te exporteren.</translation>
    </message>
</context>
<context>
    <name>PatternDialogs</name>
    <message>
        <source>None</source>
        <extracomment>The slide of the strips: none, every other strip by half (like bricks), each strip a step further.</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Metselverband</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Trap</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No strip is turned.</extracomment>
        <translation>geen</translation>
    </message>
    <message>
        <source>, ... (%1 strips in all)</source>
        <translation>, ... (%1 stroken in totaal)</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The drawing could not be started.</source>
        <translation>De tekening kon niet worden begonnen.</translation>
    </message>
    <message>
        <source>The drawing could not be finished.</source>
        <translation>De tekening kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>Edge-grain board</source>
        <translation>Langshoutplank</translation>
    </message>
    <message>
        <source>End-grain board</source>
        <translation>Kopshoutplank</translation>
    </message>
    <message>
        <source>Final board</source>
        <translation>Eindplank</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 strook</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 stroken</translation>
    </message>
    <message>
        <source>No length can be suggested: the end-grain length wanted is too large.</source>
        <translation>Er kan geen lengte worden voorgesteld: de gewenste kopshoutlengte is te groot.</translation>
    </message>
    <message>
        <source>No length can be suggested: the kerf and the ripping thickness need to add up to more than 0.</source>
        <translation>Er kan geen lengte worden voorgesteld: de zaagsnede en de strookbreedte moeten samen meer dan 0 zijn.</translation>
    </message>
    <message>
        <source>The %1 panel fits the %2 planer.</source>
        <extracomment>%1 and %2 are widths with their unit, as &quot;8.75 in&quot;</extracomment>
        <translation>Het paneel van %1 past in de vandiktebank van %2.</translation>
    </message>
    <message>
        <source>Glue up in %1 panels: layers %2 and %3; plane each, then join them.</source>
        <extracomment>%2 and %3 are panels as &quot;1-3 (6 in)&quot;: their layers and their width</extracomment>
        <translation>Verlijm in %1 panelen: lamellen %2 en %3; schaaf elk paneel en verlijm ze dan aan elkaar.</translation>
    </message>
    <message>
        <source>Layer %1 (%2) is wider than the %3 planer.</source>
        <translation>Lamel %1 (%2) is breder dan de vandiktebank van %3.</translation>
    </message>
    <message>
        <source>The split needs every width above 0.</source>
        <translation>Voor de verdeling moet elke breedte groter zijn dan 0.</translation>
    </message>
    <message>
        <source>There are no layers to plane.</source>
        <translation>Er zijn geen lamellen om te schaven.</translation>
    </message>
    <message>
        <source>The split needs a planer width above 0.</source>
        <translation>Voor de verdeling moet de schaafbreedte groter zijn dan 0.</translation>
    </message>
    <message>
        <source>No length can be suggested: the thickness needs to be above 0.</source>
        <translation>Er kan geen lengte worden voorgesteld: de dikte moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>For an end-grain board at least %1 long: %2 from a panel at least %3 long.</source>
        <extracomment>%2 is the count of strips, as &quot;12 strips&quot;</extracomment>
        <translation>Voor een kopshoutplank van minstens %1 lang: %2 uit een paneel van minstens %3 lang.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; an odd number of strips makes the board the same from both ends.</source>
        <translation>Met keren ingeschakeld maken %1 stroken de twee uiteinden verschillend; met een oneven aantal stroken is de plank vanaf beide uiteinden gelijk.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; %2 (length %3) or %4 (length %5) make the board the same from both ends.</source>
        <extracomment>%2 and %4 are counts of strips, as &quot;11 strips&quot;</extracomment>
        <translation>Met keren ingeschakeld maken %1 stroken de twee uiteinden verschillend; met %2 (lengte %3) of %4 (lengte %5) is de plank vanaf beide uiteinden gelijk.</translation>
    </message>
    <message>
        <source>The board is the same from both sides.</source>
        <translation>De plank is vanaf beide kanten gelijk.</translation>
    </message>
    <message>
        <source>Layer %1 (%2, %3) faces layer %4 (%5, %6): the board is not the same from both sides.</source>
        <extracomment>%2 and %5 are species, %3 and %6 widths</extracomment>
        <translation>Lamel %1 (%2, %3) ligt tegenover lamel %4 (%5, %6): de plank is niet vanaf beide kanten gelijk.</translation>
    </message>
    <message>
        <source>Flattening takes %1 off: set the fence to the finished thickness wanted plus %1.</source>
        <translation>Het vlakken neemt %1 weg: zet de langsgeleider op de gewenste einddikte plus %1.</translation>
    </message>
</context>
<context>
    <name>PlanController</name>
    <message>
        <source>End-grain length &amp;wanted:</source>
        <translation>&amp;Gewenste kopshoutlengte:</translation>
    </message>
    <message>
        <source>&amp;Use This Length</source>
        <translation>&amp;Deze lengte gebruiken</translation>
    </message>
    <message>
        <source>Use This Length</source>
        <extracomment>The name of an undo step: the length the plan suggests was taken.</extracomment>
        <translation>Deze lengte gebruiken</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>Er is niets om af te drukken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>De printer &quot;%1&quot; is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so nothing was printed. Check it in the system&apos;s printer settings.</source>
        <translation>De printer &quot;%1&quot; is gestopt of meldt een fout, dus er is niets afgedrukt. Controleer hem in de printerinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>Kan het afdrukken op &quot;%1&quot; niet starten: %2.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>Afdrukken op &quot;%1&quot; is mislukt: %2.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Er is geen standaardprinter. Kies er een in de printerinstellingen van het systeem en druk dan opnieuw af.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Afdrukken mislukt: %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Afdrukken mislukt.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>Kan het afdrukken op &quot;%1&quot; niet starten: de map %2 bestaat niet.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system could not write it.</source>
        <translation>Kan het afdrukken op &quot;%1&quot; niet starten: het afdruksysteem kon het niet schrijven.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the printer reports an error.</source>
        <translation>Kan het afdrukken op &quot;%1&quot; niet starten: de printer meldt een fout.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system did not accept the job.</source>
        <translation>Kan het afdrukken op &quot;%1&quot; niet starten: het afdruksysteem heeft de opdracht niet aangenomen.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>Afdrukken op &quot;%1&quot; is mislukt: de map %2 bestaat niet.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system could not write it.</source>
        <translation>Afdrukken op &quot;%1&quot; is mislukt: het afdruksysteem kon het niet schrijven.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the printer reports an error.</source>
        <translation>Afdrukken op &quot;%1&quot; is mislukt: de printer meldt een fout.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system did not accept the job.</source>
        <translation>Afdrukken op &quot;%1&quot; is mislukt: het afdruksysteem heeft de opdracht niet aangenomen.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>&amp;Recover</source>
        <extracomment>The button that opens the unsaved design kept when the program last ended unexpectedly</extracomment>
        <translation>&amp;Herstellen</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>&amp;Clear</source>
        <extracomment>File &gt; Open Recent &gt; Clear: empties the list of recent designs</extracomment>
        <translation>&amp;Wissen</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The recovery folder %1 is a symbolic link: unsaved designs will not be kept for recovery.</source>
        <translation>De herstelmap %1 is een symbolische koppeling: niet-opgeslagen ontwerpen worden niet bewaard voor herstel.</translation>
    </message>
    <message>
        <source>The recovery folder %1 belongs to another user: unsaved designs will not be kept for recovery.</source>
        <translation>De herstelmap %1 is van een andere gebruiker: niet-opgeslagen ontwerpen worden niet bewaard voor herstel.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read, and is kept to be tried again at the next start: %2</source>
        <translation>De herstelkopie %1 kan niet worden gelezen en wordt bewaard om bij de volgende start opnieuw te proberen: %2</translation>
    </message>
</context>
<context>
    <name>RepeatLayersDialog</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Lamellen herhalen</translation>
    </message>
    <message>
        <source>&amp;From row:</source>
        <translation>&amp;Van rij:</translation>
    </message>
    <message>
        <source>&amp;To row:</source>
        <translation>&amp;Tot en met rij:</translation>
    </message>
    <message>
        <source>&amp;Times more:</source>
        <translation>&amp;Extra herhalingen:</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Kan bestand %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the design&apos;s own file.</source>
        <translation>Kan bestand %1 niet schrijven: het is het eigen bestand van het ontwerp.</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file.</source>
        <translation>Kan bestand %1 niet schrijven: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The folder %1 cannot take a new file (%2); saving writes the new file beside the old one and then renames it</source>
        <translation>De map %1 kan geen nieuw bestand aannemen (%2); bij het opslaan wordt het nieuwe bestand naast het oude geschreven en daarna hernoemd</translation>
    </message>
    <message>
        <source>There is not enough memory to make its content.</source>
        <translation>Er is niet genoeg geheugen om de inhoud te maken.</translation>
    </message>
</context>
<context>
    <name>SecondGlueUpDialog</name>
    <message>
        <source>Second Glue-Up</source>
        <translation>Tweede verlijming</translation>
    </message>
    <message>
        <source>&amp;Glue Up a Second Time</source>
        <translation>&amp;Nogmaals verlijmen</translation>
    </message>
    <message>
        <source>Second &amp;Ripping Thickness:</source>
        <translation>Tweede &amp;strookbreedte:</translation>
    </message>
    <message>
        <source>&amp;Turn Every Other Strip</source>
        <translation>Elke tweede strook &amp;draaien</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>&amp;Verschuiving:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Afstand:</translation>
    </message>
</context>
<context>
    <name>SetAllWidthsDialog</name>
    <message>
        <source>Set All Widths</source>
        <translation>Alle breedtes instellen</translation>
    </message>
    <message>
        <source>&amp;Width of every layer:</source>
        <translation>&amp;Breedte van elke lamel:</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not a regular file: it is neither read nor written, and the settings are the defaults.</source>
        <translation>Het instellingenbestand %1 is geen gewoon bestand: het wordt niet gelezen of geschreven, en de instellingen zijn de standaardwaarden.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB: it is neither read nor written, and the settings are the defaults.</source>
        <translation>Het instellingenbestand %1 is groter dan 1 MB: het wordt niet gelezen of geschreven, en de instellingen zijn de standaardwaarden.</translation>
    </message>
    <message>
        <source>The settings could not be saved. %1</source>
        <translation>De instellingen konden niet worden opgeslagen. %1</translation>
    </message>
    <message>
        <source>the disk is full or the file size limit is reached</source>
        <translation>de schijf is vol of de maximale bestandsgrootte is bereikt</translation>
    </message>
    <message>
        <source>the draft could not be read back</source>
        <translation>het tijdelijke bestand kon niet worden teruggelezen</translation>
    </message>
    <message>
        <source>The settings file %1 has the species &quot;%2&quot;: %3 It is left out.</source>
        <translation>Het instellingenbestand %1 heeft de houtsoort &quot;%2&quot;: %3 Deze wordt weggelaten.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is %5 instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong, %5 what is used</extracomment>
        <translation>Het instellingenbestand %1 heeft %2=&quot;%3&quot;: %4 In plaats daarvan geldt %5.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is no price instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong</extracomment>
        <translation>Het instellingenbestand %1 heeft %2=&quot;%3&quot;: %4 In plaats daarvan geldt geen prijs.</translation>
    </message>
</context>
<context>
    <name>ShopController</name>
    <message>
        <source>Print Shop Sheet</source>
        <translation>Werkplaatsblad afdrukken</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>%1 shop sheet</source>
        <extracomment>The name offered for the exported sheet; %1 is the design&apos;s name.</extracomment>
        <translation>Werkplaatsblad %1</translation>
    </message>
</context>
<context>
    <name>ShopSettings</name>
    <message>
        <source>The thickness allowance</source>
        <translation>De diktetoeslag</translation>
    </message>
    <message>
        <source>The length allowance</source>
        <translation>De lengtetoeslag</translation>
    </message>
    <message>
        <source>The waste</source>
        <translation>Het afval</translation>
    </message>
    <message>
        <source>The planer width</source>
        <translation>De schaafbreedte</translation>
    </message>
    <message>
        <source>The flattening allowance</source>
        <translation>De toeslag voor het vlakken</translation>
    </message>
    <message>
        <source>The edge allowance</source>
        <translation>De kanttoeslag</translation>
    </message>
    <message>
        <source>The rip allowance</source>
        <translation>De schulptoeslag</translation>
    </message>
    <message>
        <source>The number of boards to make</source>
        <translation>Het aantal te maken planken</translation>
    </message>
    <message>
        <source>The labour hours per board</source>
        <translation>Het aantal arbeidsuren per plank</translation>
    </message>
    <message>
        <source>The hourly rate</source>
        <translation>Het uurtarief</translation>
    </message>
    <message>
        <source>The finish and supplies per board</source>
        <translation>De afwerking en benodigdheden per plank</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>De marge</translation>
    </message>
    <message>
        <source>The library setting</source>
        <translation>De bibliotheekinstelling</translation>
    </message>
    <message>
        <source>The fractions setting</source>
        <translation>De breukeninstelling</translation>
    </message>
    <message>
        <source>The fraction denominator</source>
        <translation>De noemer van de breuken</translation>
    </message>
    <message>
        <source>The price of %1</source>
        <extracomment>%1 is a species</extracomment>
        <translation>De prijs van %1</translation>
    </message>
    <message>
        <source>There is no shop setting &quot;%1&quot;.</source>
        <translation>Er is geen werkplaatsinstelling &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1.</source>
        <extracomment>%1 is the setting, as &quot;The library setting&quot;</extracomment>
        <translation>%1 moet 0 of 1 zijn.</translation>
    </message>
    <message>
        <source>%1 must be 16, 32 or 64.</source>
        <extracomment>%1 is the setting, as &quot;The fraction denominator&quot;</extracomment>
        <translation>%1 moet 16, 32 of 64 zijn.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of 1 or more.</source>
        <extracomment>%1 is the setting, as &quot;The number of boards to make&quot;</extracomment>
        <translation>%1 moet een geheel getal van 1 of meer zijn.</translation>
    </message>
    <message>
        <source>%1 must be a number of 0 or more.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;</extracomment>
        <translation>%1 moet een getal van 0 of meer zijn.</translation>
    </message>
    <message>
        <source>The price per cubic metre of %1</source>
        <translation>De prijs per kubieke meter van %1</translation>
    </message>
</context>
<context>
    <name>ShopSettingsDialog</name>
    <message>
        <source>&amp;Thickness allowance (in):</source>
        <translation>&amp;Diktetoeslag (in):</translation>
    </message>
    <message>
        <source>&amp;Length allowance (in):</source>
        <translation>&amp;Lengtetoeslag (in):</translation>
    </message>
    <message>
        <source>&amp;Waste (%):</source>
        <translation>&amp;Afval (%):</translation>
    </message>
    <message>
        <source>&amp;Planer width (in):</source>
        <translation>&amp;Schaafbreedte (in):</translation>
    </message>
    <message>
        <source>&amp;Flattening allowance (in):</source>
        <translation>Toeslag &amp;vlakken (in):</translation>
    </message>
    <message>
        <source>&amp;Edge allowance per board (in):</source>
        <translation>&amp;Kanttoeslag per plank (in):</translation>
    </message>
    <message>
        <source>R&amp;ip allowance per strip (in):</source>
        <extracomment>The wood lost to ripping each strip from its board (sawing along the grain).</extracomment>
        <translation>Sc&amp;hulptoeslag per strook (in):</translation>
    </message>
    <message>
        <source>&amp;Boards to make:</source>
        <translation>Aantal te maken &amp;planken:</translation>
    </message>
    <message>
        <source>Labour &amp;hours per board:</source>
        <translation>Arbeids&amp;uren per plank:</translation>
    </message>
    <message>
        <source>H&amp;ourly rate:</source>
        <translation>Uur&amp;tarief:</translation>
    </message>
    <message>
        <source>Finish and &amp;supplies per board:</source>
        <translation>Afwerking en &amp;benodigdheden per plank:</translation>
    </message>
    <message>
        <source>&amp;Margin (%):</source>
        <translation>&amp;Marge (%):</translation>
    </message>
    <message>
        <source>Shop Settings</source>
        <translation>Werkplaatsinstellingen</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Materiaal</translation>
    </message>
    <message>
        <source>Lumber and price per board</source>
        <translation>Hout en prijs per plank</translation>
    </message>
    <message>
        <source>Price per board foot (empty for none)</source>
        <translation>Prijs per board foot (leeg: geen prijs)</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The label of a species&apos; price box; %1 is the species&apos; name.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Show inches as &amp;fractions</source>
        <translation>Inches als b&amp;reuken tonen</translation>
    </message>
    <message>
        <source>Fractions to the &amp;nearest:</source>
        <translation>Breuken afronden &amp;op:</translation>
    </message>
    <message>
        <source>Price per cubic metre (empty for none)</source>
        <translation>Prijs per kubieke meter (leeg: geen prijs)</translation>
    </message>
</context>
<context>
    <name>ShopSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>The shop sheet could not be started on this printer or file.</source>
        <translation>Het werkplaatsblad kon op deze printer of in dit bestand niet worden begonnen.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Langshout-snijplank</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Kopshout-snijplank</translation>
    </message>
    <message>
        <source>Finished thickness = %1</source>
        <translation>Einddikte = %1</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Eindplank</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Zagen</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Layer #</source>
        <translation>Lamel nr.</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Houtsoort</translation>
    </message>
    <message>
        <source>Buy List</source>
        <translation>Inkooplijst</translation>
    </message>
    <message>
        <source>Stock allows %1 in on the thickness and %2 in on the length; board feet include %3 % waste.</source>
        <translation>Het hout is berekend met %1 in toeslag op de dikte en %2 in op de lengte; de board feet omvatten %3 % afval.</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>the heading of the board&apos;s checks (glue lines, thin strips...)</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stappen</translation>
    </message>
    <message>
        <source>Cutting Diagrams</source>
        <translation>Zaagplannen</translation>
    </message>
    <message>
        <source>cost %1</source>
        <translation>kosten %1</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>geen prijs</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>The shop sheet could not be finished on this printer or file.</source>
        <translation>Het werkplaatsblad kon op deze printer of in dit bestand niet worden voltooid.</translation>
    </message>
    <message>
        <source>Width (%1)</source>
        <translation>Breedte (%1)</translation>
    </message>
    <message>
        <source>Stock allows %1 mm on the thickness and %2 mm on the length; litres include %3 % waste.</source>
        <translation>Het hout is berekend met %1 mm toeslag op de dikte en %2 mm op de lengte; de liters omvatten %3 % afval.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, %5</source>
        <extracomment>%1 the board&apos;s number, %2 its name, %3 where it is from, %4 its volume (&quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;), %5 its cost (&quot;cost 12.50&quot;) or &quot;no price&quot;</extracomment>
        <translation>Plank %1: %2, %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>SpeciesDialog</name>
    <message>
        <source>Species</source>
        <translation>Houtsoorten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Add Species</source>
        <translation>Houtsoort toevoegen</translation>
    </message>
    <message>
        <source>Edit Species</source>
        <translation>Houtsoort bewerken</translation>
    </message>
    <message>
        <source>Remove the species &quot;%1&quot; from your own species?</source>
        <translation>De houtsoort &quot;%1&quot; uit uw eigen houtsoorten verwijderen?</translation>
    </message>
</context>
<context>
    <name>SpeciesEditor</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <source>&amp;Janka hardness (lbf):</source>
        <translation>&amp;Janka-hardheid (lbf):</translation>
    </message>
    <message>
        <source>&amp;Density (kg/m³):</source>
        <translation>&amp;Dichtheid (kg/m³):</translation>
    </message>
    <message>
        <source>Open &amp;pores</source>
        <translation>Open &amp;poriën</translation>
    </message>
    <message>
        <source>&amp;Oily</source>
        <translation>&amp;Olierijk</translation>
    </message>
    <message>
        <source>&amp;Irritant</source>
        <translation>&amp;Irriterend</translation>
    </message>
    <message>
        <source>No&amp;te:</source>
        <translation>No&amp;titie:</translation>
    </message>
    <message>
        <source>P&amp;rice per board foot:</source>
        <translation>P&amp;rijs per board foot:</translation>
    </message>
    <message>
        <source>Colour of the Species</source>
        <translation>Kleur van de houtsoort</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>De Janka-hardheid &quot;%1&quot; is geen getal; laat het vak leeg als die niet bekend is.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>De dichtheid &quot;%1&quot; is geen getal; laat het vak leeg als die niet bekend is.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>De prijs &quot;%1&quot; is geen getal; laat het vak leeg als die niet bekend is.</translation>
    </message>
</context>
<context>
    <name>SpeciesFactsView</name>
    <message>
        <source>Further Materials (Widths)</source>
        <translation>Overige materialen (breedtes)</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The table of the board&apos;s checks: the kind of check, the layers it concerns, what it found.</extracomment>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controle</translation>
    </message>
</context>
<context>
    <name>SpeciesLibrary</name>
    <message>
        <source>Brown when cut, turns purple in light and darker brown with age; dulls blades.</source>
        <translation>Bruin bij het zagen, wordt paars in het licht en met de jaren donkerder bruin; maakt zaagbladen bot.</translation>
    </message>
    <message>
        <source>Hard (sugar) maple: the classic board wood, hard and closed-pored.</source>
        <translation>Harde (suiker)esdoorn: het klassieke hout voor snijplanken, hard en met gesloten poriën.</translation>
    </message>
    <message>
        <source>Black cherry: darkens from pink to reddish brown with light.</source>
        <translation>Amerikaans kersenhout: verkleurt in het licht van roze naar roodbruin.</translation>
    </message>
    <message>
        <source>Black walnut: a rare sensitizer; its dust is best not breathed.</source>
        <translation>Amerikaans notenhout: veroorzaakt zelden overgevoeligheid; adem het stof liever niet in.</translation>
    </message>
    <message>
        <source>Genuine (Honduran) mahogany: soft for an end-grain face.</source>
        <translation>Echt (Hondurees) mahonie: zacht voor een kopshoutvlak.</translation>
    </message>
    <message>
        <source>Bright yellow, mellowing with age.</source>
        <translation>Felgeel, wordt met de jaren zachter van tint.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses, so unlike red oak it holds water out.</source>
        <translation>De poriën zijn verstopt met thyllen, dus anders dan rode eik houdt het water buiten.</translation>
    </message>
    <message>
        <source>Heavy and hard; dust may irritate the skin.</source>
        <translation>Zwaar en hard; het stof kan de huid irriteren.</translation>
    </message>
    <message>
        <source>Brazilian cherry: very hard, darkens with light.</source>
        <translation>Braziliaans kersenhout: zeer hard, wordt donkerder in het licht.</translation>
    </message>
    <message>
        <source>Figures of Australian blackwood; boards sold as acacia vary.</source>
        <translation>Waarden van Australisch blackwood; planken die als acacia worden verkocht, verschillen.</translation>
    </message>
    <message>
        <source>White ash: ring-porous, with open pores.</source>
        <translation>Witte es: ringporig, met open poriën.</translation>
    </message>
    <message>
        <source>A grass, sold as glued-up board; figures vary with the make.</source>
        <translation>Een grassoort, verkocht als verlijmde plaat; de waarden verschillen per merk.</translation>
    </message>
    <message>
        <source>Very soft: a carving wood, not a cutting face.</source>
        <translation>Zeer zacht: een houtsoort voor houtsnijwerk, geen snijvlak.</translation>
    </message>
    <message>
        <source>American beech: moves much with moisture.</source>
        <translation>Amerikaanse beuk: werkt sterk bij wisselend vocht.</translation>
    </message>
    <message>
        <source>Yellow birch.</source>
        <translation>Gele berk.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses; very durable.</source>
        <translation>De poriën zijn verstopt met thyllen; zeer duurzaam.</translation>
    </message>
    <message>
        <source>Satine: very hard and heavy; tough on blades.</source>
        <translation>Satiné: zeer hard en zwaar; maakt zaagbladen snel bot.</translation>
    </message>
    <message>
        <source>Yellow to orange with darker streaks.</source>
        <translation>Geel tot oranje met donkerdere strepen.</translation>
    </message>
    <message>
        <source>Oily and a strong sensitizer; wipe it with a solvent before gluing.</source>
        <translation>Olierijk en sterk sensibiliserend; neem het vóór het verlijmen af met een oplosmiddel.</translation>
    </message>
    <message>
        <source>Shagbark hickory: very tough.</source>
        <translation>Shagbark hickory: zeer taai.</translation>
    </message>
    <message>
        <source>Olea europaea: wild figure; dust may irritate.</source>
        <translation>Olea europaea: wilde tekening; het stof kan irriteren.</translation>
    </message>
    <message>
        <source>Bright yellow that turns brown with age.</source>
        <translation>Felgeel, wordt met de jaren bruin.</translation>
    </message>
    <message>
        <source>African padauk: orange-red, darkens to brown; its dust stains and irritates.</source>
        <translation>Afrikaans padoek: oranjerood, verkleurt naar bruin; het stof geeft vlekken en irriteert.</translation>
    </message>
    <message>
        <source>Open pores run through it: a poor end-grain food surface.</source>
        <translation>Er lopen open poriën doorheen: een slecht kopshoutvlak voor voedsel.</translation>
    </message>
    <message>
        <source>Interlocked grain that tears out when planed.</source>
        <translation>Wisseldraad, dat bij het schaven uitscheurt.</translation>
    </message>
    <message>
        <source>Red maple: softer than hard maple.</source>
        <translation>Rode esdoorn: zachter dan harde esdoorn.</translation>
    </message>
    <message>
        <source>Oily and full of silica; wipe it with a solvent before gluing.</source>
        <translation>Olierijk en vol silica; neem het vóór het verlijmen af met een oplosmiddel.</translation>
    </message>
    <message>
        <source>Splinters easily; its splinters fester.</source>
        <translation>Splintert gemakkelijk; de splinters gaan ontsteken.</translation>
    </message>
    <message>
        <source>Striped; open pores and interlocked grain.</source>
        <translation>Gestreept; open poriën en wisseldraad.</translation>
    </message>
    <message>
        <source>A species has no name.</source>
        <translation>Een houtsoort heeft geen naam.</translation>
    </message>
    <message>
        <source>The species &quot;%1&quot; has no colour.</source>
        <translation>De houtsoort &quot;%1&quot; heeft geen kleur.</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of the species &quot;%2&quot; is not six hex digits (RRGGBB).</source>
        <translation>De kleur &quot;%1&quot; van de houtsoort &quot;%2&quot; bestaat niet uit zes hexadecimale cijfers (RRGGBB).</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>De Janka-hardheid &quot;%1&quot; van de houtsoort &quot;%2&quot; is geen getal van 0 of meer.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>De dichtheid &quot;%1&quot; van de houtsoort &quot;%2&quot; is geen getal van 0 of meer.</translation>
    </message>
    <message>
        <source>The open pores option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>De optie open poriën &quot;%1&quot; van de houtsoort &quot;%2&quot; is niet 0 of 1.</translation>
    </message>
    <message>
        <source>The oily option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>De optie olierijk &quot;%1&quot; van de houtsoort &quot;%2&quot; is niet 0 of 1.</translation>
    </message>
    <message>
        <source>The irritant option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>De optie irriterend &quot;%1&quot; van de houtsoort &quot;%2&quot; is niet 0 of 1.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of the species &quot;%2&quot; is not a number from 0 to 1000000.</source>
        <translation>De prijs &quot;%1&quot; van de houtsoort &quot;%2&quot; is geen getal van 0 tot 1000000.</translation>
    </message>
    <message>
        <source>A species needs a name.</source>
        <translation>Een houtsoort heeft een naam nodig.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>De naam &quot;%1&quot; begint of eindigt met een spatie.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>De naam &quot;%1&quot; bevat een teken (` | of een regeleinde) dat een ontwerpbestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a species of the library.</source>
        <translation>&quot;%1&quot; is de naam van een houtsoort uit de bibliotheek.</translation>
    </message>
    <message>
        <source>The Janka hardness must be a number from 0 to 100000.</source>
        <translation>De Janka-hardheid moet een getal van 0 tot 100000 zijn.</translation>
    </message>
    <message>
        <source>The density must be a number from 0 to 100000.</source>
        <translation>De dichtheid moet een getal van 0 tot 100000 zijn.</translation>
    </message>
    <message>
        <source>The price must be a number from 0 to 1000000.</source>
        <translation>De prijs moet een getal van 0 tot 1000000 zijn.</translation>
    </message>
    <message>
        <source>The colour is not a colour.</source>
        <translation>De kleur is geen kleur.</translation>
    </message>
    <message>
        <source>The note holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>De notitie bevat een teken (` | of een regeleinde) dat een ontwerpbestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>There is a species &quot;%1&quot; already.</source>
        <translation>Er is al een houtsoort &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>There is no species &quot;%1&quot; of your own.</source>
        <translation>Er is geen eigen houtsoort &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>SpeciesTableModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yours</source>
        <extracomment>Whose species a row is: the user&apos;s own, or one of the library&apos;s.</extracomment>
        <translation>Eigen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Janka (lbf)</source>
        <translation>Janka (lbf)</translation>
    </message>
    <message>
        <source>Density (kg/m³)</source>
        <translation>Dichtheid (kg/m³)</translation>
    </message>
    <message>
        <source>Open pores</source>
        <translation>Open poriën</translation>
    </message>
    <message>
        <source>Oily</source>
        <translation>Olierijk</translation>
    </message>
    <message>
        <source>Irritant</source>
        <translation>Irriterend</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Price per board foot</source>
        <translation>Prijs per board foot</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Herkomst</translation>
    </message>
</context>
<context>
    <name>StripLayoutDialog</name>
    <message>
        <source>Strip Layout</source>
        <translation>Strookindeling</translation>
    </message>
    <message>
        <source>Turned strips:</source>
        <translation>Gedraaide stroken:</translation>
    </message>
    <message>
        <source>&amp;Clear Turned Strips</source>
        <translation>Gedraaide stroken &amp;wissen</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>&amp;Verschuiving:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Afstand:</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>New from Template</source>
        <translation>Nieuw vanuit sjabloon</translation>
    </message>
</context>
<context>
    <name>UndoLimitController</name>
    <message>
        <source>A new limit applies from the next New or Open.
Steps kept for Undo (0 keeps every step):</source>
        <translation>Een nieuwe limiet geldt vanaf de volgende keer Nieuw of Openen.
Aantal stappen voor Ongedaan maken (0 bewaart alle stappen):</translation>
    </message>
    <message>
        <source>Steps kept for Undo (0 keeps every step):</source>
        <translation>Aantal stappen voor Ongedaan maken (0 bewaart alle stappen):</translation>
    </message>
    <message>
        <source>Undo Limit</source>
        <translation>Limiet voor ongedaan maken</translation>
    </message>
    <message>
        <source>The undo limit must be a whole number of steps, 0 or more: &quot;%1&quot; is not.</source>
        <translation>De limiet voor ongedaan maken moet een geheel aantal stappen zijn, 0 of meer: &quot;%1&quot; is dat niet.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
    </message>
    <message>
        <source>Measurements in</source>
        <translation>Maten in</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Inches</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Millimeters</translation>
    </message>
    <message>
        <source>Millimetres to inches</source>
        <translation>Millimeters naar inches</translation>
    </message>
    <message>
        <source>Nearest 1/&amp;64 in</source>
        <translation>Afronden op 1/&amp;64 in</translation>
    </message>
    <message>
        <source>&amp;4 decimals</source>
        <translation>&amp;4 decimalen</translation>
    </message>
</context>
<context>
    <name>View3dController</name>
    <message>
        <source>PNG files (%1)</source>
        <translation>PNG-bestanden (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle bestanden (%1)</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the picture.</source>
        <translation>Er is niet genoeg geheugen om de afbeelding te tekenen.</translation>
    </message>
</context>
<context>
    <name>View3dWindow</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Turns the board back to the view it opened with</extracomment>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Afbeelding &amp;exporteren...</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-weergave</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nieuw...</translation>
    </message>
    <message>
        <source>New Metric &amp;Design</source>
        <translation>Nieuw &amp;metrisch ontwerp</translation>
    </message>
    <message>
        <source>New from Te&amp;mplate...</source>
        <translation>Nieuw vanuit s&amp;jabloon...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Print &amp;Full-Size Drawing...</source>
        <translation>&amp;Tekening op ware grootte afdrukken...</translation>
    </message>
    <message>
        <source>Print S&amp;hop Sheet...</source>
        <translation>&amp;Werkplaatsblad afdrukken...</translation>
    </message>
    <message>
        <source>Expor&amp;t Shop Sheet as PDF...</source>
        <translation>Werkplaatsblad als PDF e&amp;xporteren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Undo &amp;Limit...</source>
        <translation>&amp;Limiet voor ongedaan maken...</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Lamellen</translation>
    </message>
    <message>
        <source>&amp;Repeat Layers...</source>
        <translation>Lamellen &amp;herhalen...</translation>
    </message>
    <message>
        <source>&amp;Mirror Layers</source>
        <translation>Lamellen &amp;spiegelen</translation>
    </message>
    <message>
        <source>Re&amp;verse Layers</source>
        <translation>Lamellen &amp;omkeren</translation>
    </message>
    <message>
        <source>Set All &amp;Widths...</source>
        <translation>Alle &amp;breedtes instellen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>In&amp;deling</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>View &gt; Layout: the window as it has always looked</extracomment>
        <translation>&amp;Klassiek</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>View &gt; Layout: the window with a toolbar, docks and a layer table</extracomment>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>&amp;Wood Look</source>
        <translation>&amp;Houtweergave</translation>
    </message>
    <message>
        <source>&amp;Oiled Finish</source>
        <translation>&amp;Geolied</translation>
    </message>
    <message>
        <source>Fit Boards to &amp;Window</source>
        <translation>Planken passend in &amp;venster</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>The menu of the finished cutting board</extracomment>
        <translation>&amp;Plank</translation>
    </message>
    <message>
        <source>&amp;Strip Layout...</source>
        <translation>&amp;Strookindeling...</translation>
    </message>
    <message>
        <source>Second &amp;Glue-Up...</source>
        <translation>&amp;Tweede verlijming...</translation>
    </message>
    <message>
        <source>&amp;Final Board</source>
        <translation>&amp;Eindplank</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>&amp;3D-weergave</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>Een&amp;heden...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Cut List...</source>
        <translation>&amp;Zaaglijst...</translation>
    </message>
    <message>
        <source>&amp;Shop Settings...</source>
        <translation>&amp;Werkplaatsinstellingen...</translation>
    </message>
    <message>
        <source>L&amp;umber...</source>
        <extracomment>Tools &gt; Lumber...: the boards of rough lumber the user has in stock</extracomment>
        <translation>&amp;Hout...</translation>
    </message>
    <message>
        <source>S&amp;pecies...</source>
        <translation>Hout&amp;soorten...</translation>
    </message>
    <message>
        <source>Offer the whole species &amp;library</source>
        <translation>De hele houtsoorten&amp;bibliotheek aanbieden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
</context>
</TS>
