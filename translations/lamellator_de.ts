<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version 1.0  (January 12, 2008)</source>
        <translation>Version 1.0  (12. Januar 2008)</translation>
    </message>
    <message>
        <source>- First release</source>
        <translation>- Erste Veröffentlichung</translation>
    </message>
    <message>
        <source>Version 1.1  (February 3, 2008)</source>
        <translation>Version 1.1  (3. Februar 2008)</translation>
    </message>
    <message>
        <source>- Designs can be saved and opened</source>
        <translation>- Entwürfe lassen sich speichern und öffnen</translation>
    </message>
    <message>
        <source>- Fixed a redrawing problem</source>
        <translation>- Fehler beim Neuzeichnen behoben</translation>
    </message>
    <message>
        <source>Version 1.2  (March 22, 2008)</source>
        <translation>Version 1.2  (22. März 2008)</translation>
    </message>
    <message>
        <source>- Added a simple Print command</source>
        <translation>- Einfacher Befehl „Drucken“ hinzugefügt</translation>
    </message>
    <message>
        <source>- Export a board picture to a file</source>
        <translation>- Brettbild als Datei exportieren</translation>
    </message>
    <message>
        <source>Version 1.2.1  (April 5, 2008)</source>
        <translation>Version 1.2.1  (5. April 2008)</translation>
    </message>
    <message>
        <source>- New sizes and places for the board pictures</source>
        <translation>- Neue Größen und Positionen für die Brettbilder</translation>
    </message>
    <message>
        <source>- Fixes to printing</source>
        <translation>- Korrekturen beim Drucken</translation>
    </message>
    <message>
        <source>Version 1.2.2  (May 17, 2008)</source>
        <translation>Version 1.2.2  (17. Mai 2008)</translation>
    </message>
    <message>
        <source>- White background while printing, to save ink</source>
        <translation>- Weißer Hintergrund beim Drucken, um Tinte zu sparen</translation>
    </message>
    <message>
        <source>- Added the &quot;Show Leftover Strip?&quot; check box</source>
        <translation>- Kontrollkästchen „Reststreifen anzeigen?“ hinzugefügt</translation>
    </message>
    <message>
        <source>- Fixes to redrawing the boards</source>
        <translation>- Korrekturen beim Neuzeichnen der Bretter</translation>
    </message>
    <message>
        <source>Version 1.3  (August 9, 2008)</source>
        <translation>Version 1.3  (9. August 2008)</translation>
    </message>
    <message>
        <source>- Scroll bars when the window is resized</source>
        <translation>- Bildlaufleisten, wenn die Fenstergröße geändert wird</translation>
    </message>
    <message>
        <source>- Insert and delete layers anywhere in the list</source>
        <translation>- Lamellen an beliebiger Stelle der Liste einfügen und löschen</translation>
    </message>
    <message>
        <source>- Reorder layers by dragging the double arrow</source>
        <translation>- Lamellen durch Ziehen am Doppelpfeil umsortieren</translation>
    </message>
    <message>
        <source>- At most 200 layers</source>
        <translation>- Höchstens 200 Lamellen</translation>
    </message>
    <message>
        <source>- Fixed New</source>
        <translation>- „Neu“ korrigiert</translation>
    </message>
    <message>
        <source>- The boards refresh after any change</source>
        <translation>- Die Bretter werden nach jeder Änderung aktualisiert</translation>
    </message>
    <message>
        <source>- The Enter key works in every box</source>
        <translation>- Die Eingabetaste funktioniert in jedem Feld</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Released August 9, 2008</source>
        <translation>Veröffentlicht am 9. August 2008</translation>
    </message>
    <message>
        <source>This program is free to distribute.</source>
        <translation>Dieses Programm darf frei weitergegeben werden.</translation>
    </message>
    <message>
        <source>Pass it on to anyone who glues up boards.</source>
        <translation>Geben Sie es an alle weiter, die Bretter verleimen.</translation>
    </message>
    <message>
        <source>THANKS!!!   :)</source>
        <translation>DANKE!!!   :)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Revision History</source>
        <translation>Versionsgeschichte</translation>
    </message>
</context>
<context>
    <name>Board3d</name>
    <message>
        <source>The design makes no board to show in 3D: it needs layers and at least one whole strip.</source>
        <translation>Der Entwurf ergibt kein Brett, das sich in 3D zeigen lässt: Er braucht Lamellen und mindestens einen ganzen Streifen.</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>A picture cannot have a negative width or height.</source>
        <translation>Ein Bild kann keine negative Breite oder Höhe haben.</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the board at this scale.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um das Brett in diesem Maßstab zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>BoardChecks</name>
    <message>
        <source>Layer %1</source>
        <translation>Lamelle %1</translation>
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
        <translation>%1 (%2 lbf) ist weicher als %3 lbf; sein Hirnholz bekommt unter dem Messer schnell Kerben.</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is more than 40 % harder than its neighbour %3 (%4 lbf); the softer wears away faster and leaves a step.</source>
        <translation>%1 (%2 lbf) ist über 40 % härter als die Nachbarholzart %3 (%4 lbf); die weichere nutzt sich schneller ab und hinterlässt eine Stufe.</translation>
    </message>
    <message>
        <source>%1 has open pores; on an end-grain face they soak up water and food, a poor surface for cutting food.</source>
        <translation>%1 hat offene Poren; auf einer Hirnholzfläche saugen sie Wasser und Speisereste auf, eine schlechte Schneidfläche für Lebensmittel.</translation>
    </message>
    <message>
        <source>%1 is oily; wipe its glue faces with a solvent such as acetone just before gluing, or the glue may not hold.</source>
        <translation>%1 ist ölhaltig; die Leimflächen kurz vor dem Verleimen mit einem Lösungsmittel wie Aceton abwischen, sonst hält der Leim womöglich nicht.</translation>
    </message>
    <message>
        <source>%1 is a known irritant; wear a dust mask and gloves when cutting and sanding it.</source>
        <translation>%1 ist als reizend bekannt; beim Sägen und Schleifen Staubmaske und Handschuhe tragen.</translation>
    </message>
    <message>
        <source>%1 (%2 kg/m3) is more than 35 % denser than its neighbour %3 (%4 kg/m3); they move differently with the seasons and can crack the glue line.</source>
        <translation>%1 (%2 kg/m3) ist über 35 % dichter als die Nachbarholzart %3 (%4 kg/m3); die beiden arbeiten übers Jahr unterschiedlich stark und können die Leimfuge aufreißen.</translation>
    </message>
    <message>
        <source>hardness</source>
        <extracomment>The kind of a board check, in a table of the checks</extracomment>
        <translation>Härte</translation>
    </message>
    <message>
        <source>wear</source>
        <translation>Abnutzung</translation>
    </message>
    <message>
        <source>pores</source>
        <translation>Poren</translation>
    </message>
    <message>
        <source>oily</source>
        <translation>ölhaltig</translation>
    </message>
    <message>
        <source>irritant</source>
        <translation>reizend</translation>
    </message>
    <message>
        <source>movement</source>
        <translation>Holzbewegung</translation>
    </message>
</context>
<context>
    <name>BoardPattern</name>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the final board of a second glue-up</extracomment>
        <translation>Länge = %1</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the final board of a second glue-up</extracomment>
        <translation>Breite = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the final board: the ripping thickness</extracomment>
        <translation>Dicke = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>Anzahl schneidbarer Streifen = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Verlust durch das Sägeblatt = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Breite des Reststreifens = %1</translation>
    </message>
</context>
<context>
    <name>BoardSize</name>
    <message>
        <source>The board is too large to draw at this scale.</source>
        <translation>Das Brett ist zu groß, um es in diesem Maßstab zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>BoardsView</name>
    <message>
        <source>Boards</source>
        <translation>Bretter</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Längsholz-Schneidebrett</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Hirnholz-Schneidebrett</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Endgültiges Brett</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Bitte in jedes Feld eine Zahl eintragen</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board to export.</source>
        <translation>Der Entwurf hat keine zweite Verleimung und damit kein endgültiges Brett zum Exportieren.</translation>
    </message>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um fortzufahren.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why the file is not a design</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Lumber</source>
        <extracomment>the heading of the lumber plan after the cut list</extracomment>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Cannot write the help to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Fehler beim Schreiben der Hilfe auf die Standardausgabe: %1.</translation>
    </message>
    <message>
        <source>Cannot write the version to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Fehler beim Schreiben der Version auf die Standardausgabe: %1.</translation>
    </message>
    <message>
        <source>Cannot write the report to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Fehler beim Schreiben des Berichts auf die Standardausgabe: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Print the result texts and the materials list of the design in &lt;file&gt;.</source>
        <translation>Gibt die Ergebnistexte und die Materialliste des Entwurfs in &lt;file&gt; aus.</translation>
    </message>
    <message>
        <source>Write the edge-grain picture of FILE to &lt;out&gt;: PNG, SVG or PDF by the name&apos;s extension, otherwise JPEG.</source>
        <extracomment>the option names (--export-edge), FILE and &lt;out&gt; stay as they are</extracomment>
        <translation>Schreibt das Längsholzbild von FILE nach &lt;out&gt;: PNG, SVG oder PDF je nach Dateiendung, sonst JPEG.</translation>
    </message>
    <message>
        <source>Write the end-grain picture of FILE to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>Schreibt das Hirnholzbild von FILE nach &lt;out&gt;, das Format je nach Dateiendung wie bei --export-edge.</translation>
    </message>
    <message>
        <source>Write the final board of FILE&apos;s second glue-up to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>Schreibt das endgültige Brett der zweiten Verleimung von FILE nach &lt;out&gt;, das Format je nach Dateiendung wie bei --export-edge.</translation>
    </message>
    <message>
        <source>Show the leftover strip in the exported end-grain picture.</source>
        <translation>Zeigt den Reststreifen im exportierten Hirnholzbild.</translation>
    </message>
    <message>
        <source>Write a PNG picture of FILE&apos;s finished board in 3D to &lt;out&gt;.</source>
        <translation>Schreibt ein PNG-Bild des fertigen Bretts von FILE in 3D nach &lt;out&gt;.</translation>
    </message>
    <message>
        <source>The look of the exported JPEG and PNG pictures: flat (the default), wood or oiled; --export-3d draws wood unless told otherwise.</source>
        <translation>Die Darstellung der exportierten JPEG- und PNG-Bilder: flat (Vorgabe), wood oder oiled; --export-3d zeichnet wood, wenn nichts anderes angegeben ist.</translation>
    </message>
    <message>
        <source>Write the shop sheet of FILE as a PDF to &lt;out&gt;.</source>
        <translation>Schreibt das Werkstattblatt von FILE als PDF nach &lt;out&gt;.</translation>
    </message>
    <message>
        <source>Write a full-size drawing of FILE&apos;s boards as a PDF to &lt;out&gt;, over as many pages as they need.</source>
        <translation>Schreibt eine Zeichnung in Originalgröße der Bretter von FILE als PDF nach &lt;out&gt;, auf so vielen Seiten wie nötig.</translation>
    </message>
    <message>
        <source>The drawing&apos;s page size: letter, legal, tabloid, a3, a4 or a5 (by default Letter where inches are the rule, A4 elsewhere).</source>
        <translation>Das Papierformat der Zeichnung: letter, legal, tabloid, a3, a4 oder a5 (Vorgabe: Letter, wo in Zoll gemessen wird, sonst A4).</translation>
    </message>
    <message>
        <source>Print the buy list, the cut steps and the plan of the design in &lt;file&gt;.</source>
        <translation>Gibt die Einkaufsliste, die Arbeitsschritte und den Plan des Entwurfs in &lt;file&gt; aus.</translation>
    </message>
    <message>
        <source>The form of the cut list: text (the default), csv or json.</source>
        <translation>Die Form der Zuschnittliste: text (Vorgabe), csv oder json.</translation>
    </message>
    <message>
        <source>Plan the cut list&apos;s strips onto the boards of the lumber list &lt;csv&gt; (with --cut-list in text or json).</source>
        <translation>Verteilt die Streifen der Zuschnittliste auf die Bretter der Holzliste &lt;csv&gt; (mit --cut-list als text oder json).</translation>
    </message>
    <message>
        <source>Open the classic or the modern window for this run instead of the one the settings hold.</source>
        <translation>Öffnet für diesen Lauf das klassische oder das moderne Fenster statt des in den Einstellungen gespeicherten.</translation>
    </message>
    <message>
        <source>Plans glued-up end-grain cutting boards.</source>
        <translation>Plant verleimte Hirnholz-Schneidebretter.</translation>
    </message>
    <message>
        <source>A design file (.lmt) to open or export.</source>
        <translation>Eine Entwurfsdatei (.lmt) zum Öffnen oder Exportieren.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>Give at most one design file.</source>
        <translation>Höchstens eine Entwurfsdatei angeben.</translation>
    </message>
    <message>
        <source>--report takes its design file and no other option or file.</source>
        <translation>--report nimmt seine Entwurfsdatei und keine andere Option oder Datei.</translation>
    </message>
    <message>
        <source>--export-edge and --export-end need the design FILE to export.</source>
        <translation>--export-edge und --export-end brauchen die zu exportierende Entwurfsdatei FILE.</translation>
    </message>
    <message>
        <source>--export-3d needs the design FILE to export.</source>
        <translation>--export-3d braucht die zu exportierende Entwurfsdatei FILE.</translation>
    </message>
    <message>
        <source>--export-final needs the design FILE to export.</source>
        <translation>--export-final braucht die zu exportierende Entwurfsdatei FILE.</translation>
    </message>
    <message>
        <source>--look goes with --export-edge, --export-end, --export-final or --export-3d.</source>
        <translation>--look gehört zu --export-edge, --export-end, --export-final oder --export-3d.</translation>
    </message>
    <message>
        <source>--look is flat, wood or oiled, not &quot;%1&quot;.</source>
        <translation>--look ist flat, wood oder oiled, nicht „%1“.</translation>
    </message>
    <message>
        <source>--look %1 draws pixels: give --%2 a PNG or JPEG name, not &quot;%3&quot;.</source>
        <translation>--look %1 zeichnet Pixel: --%2 braucht einen PNG- oder JPEG-Namen, nicht „%3“.</translation>
    </message>
    <message>
        <source>--export-3d writes a PNG: &quot;%1&quot; does not end in .png.</source>
        <translation>--export-3d schreibt ein PNG: „%1“ endet nicht auf .png.</translation>
    </message>
    <message>
        <source>--show-strip goes with --export-end.</source>
        <translation>--show-strip gehört zu --export-end.</translation>
    </message>
    <message>
        <source>--%1 would write over the design file %2.</source>
        <translation>--%1 würde die Entwurfsdatei %2 überschreiben.</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file.</source>
        <translation>--%1 und --%2 nennen dieselbe Datei.</translation>
    </message>
    <message>
        <source>--cut-list takes its design file and no other option or file but --format, --setting and --target-length.</source>
        <translation>--cut-list nimmt seine Entwurfsdatei und keine andere Option oder Datei außer --format, --setting und --target-length.</translation>
    </message>
    <message>
        <source>--format goes with --cut-list.</source>
        <translation>--format gehört zu --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with --cut-list.</source>
        <translation>--lumber gehört zu --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with the text or json cut list, not csv.</source>
        <translation>--lumber gehört zur Zuschnittliste als text oder json, nicht csv.</translation>
    </message>
    <message>
        <source>--setting goes with --cut-list or --export-sheet.</source>
        <translation>--setting gehört zu --cut-list oder --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with --cut-list or --export-sheet.</source>
        <translation>--target-length gehört zu --cut-list oder --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with the text or json cut list, not csv.</source>
        <translation>--target-length gehört zur Zuschnittliste als text oder json, nicht csv.</translation>
    </message>
    <message>
        <source>--target-length takes a number of inches, not &quot;%1&quot;.</source>
        <translation>--target-length nimmt eine Zahl in Zoll, nicht „%1“.</translation>
    </message>
    <message>
        <source>--target-length takes a length above 0, not &quot;%1&quot;.</source>
        <translation>--target-length nimmt eine Länge über 0, nicht „%1“.</translation>
    </message>
    <message>
        <source>--setting takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--setting nimmt KEY=VALUE, nicht „%1“.</translation>
    </message>
    <message>
        <source>--setting goes with --report and the exports only as library=0 or library=1, not &quot;%1&quot;.</source>
        <translation>--setting gehört zu --report und den Exporten nur als library=0 oder library=1, nicht „%1“.</translation>
    </message>
    <message>
        <source>--layout goes with the window, not with a report, a cut list or an export.</source>
        <translation>--layout gehört zum Fenster, nicht zu einem Bericht, einer Zuschnittliste oder einem Export.</translation>
    </message>
    <message>
        <source>--layout is classic or modern, not &quot;%1&quot;.</source>
        <translation>--layout ist classic oder modern, nicht „%1“.</translation>
    </message>
    <message>
        <source>--page-size goes with --export-drawing.</source>
        <translation>--page-size gehört zu --export-drawing.</translation>
    </message>
    <message>
        <source>--export-drawing takes its design FILE and no other option but --page-size and --setting.</source>
        <translation>--export-drawing nimmt seine Entwurfsdatei FILE und keine andere Option außer --page-size und --setting.</translation>
    </message>
    <message>
        <source>--export-drawing needs the design FILE to draw.</source>
        <translation>--export-drawing braucht die zu zeichnende Entwurfsdatei FILE.</translation>
    </message>
    <message>
        <source>--export-drawing writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-drawing schreibt ein PDF: „%1“ endet nicht auf .pdf.</translation>
    </message>
    <message>
        <source>--page-size is letter, legal, tabloid, a3, a4 or a5, not &quot;%1&quot;.</source>
        <translation>--page-size ist letter, legal, tabloid, a3, a4 oder a5, nicht „%1“.</translation>
    </message>
    <message>
        <source>--export-sheet takes its design FILE and no other option but --setting and --target-length.</source>
        <translation>--export-sheet nimmt seine Entwurfsdatei FILE und keine andere Option außer --setting und --target-length.</translation>
    </message>
    <message>
        <source>--export-sheet needs the design FILE to put on the sheet.</source>
        <translation>--export-sheet braucht die Entwurfsdatei FILE für das Blatt.</translation>
    </message>
    <message>
        <source>--export-sheet writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-sheet schreibt ein PDF: „%1“ endet nicht auf .pdf.</translation>
    </message>
    <message>
        <source>--format is text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format ist text, csv oder json, nicht „%1“.</translation>
    </message>
    <message>
        <source>Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (per cubic metre, for millimetre designs), fractions (0 or 1: inch figures as fractions), fractiondenominator (16, 32 or 64) or library (0 or 1: offer the whole species library, also with --report and the exports) (repeatable).</source>
        <extracomment>the keys (thicknessallowance, price.SPECIES, ...) and their values stay as they are</extracomment>
        <translation>Setzt eine Werkstatt-Einstellung nur für diesen Lauf: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (je Kubikmeter, für Millimeter-Entwürfe), fractions (0 oder 1: Zoll-Maße als Brüche), fractiondenominator (16, 32 oder 64) oder library (0 oder 1: die ganze Holzartenbibliothek anbieten, auch mit --report und den Exporten) (mehrfach möglich).</translation>
    </message>
    <message>
        <source>Plan an end-grain board at least &lt;inches&gt; long (millimetres for a millimetre design): the strips and the panel length it needs (with --cut-list in text or json, or --export-sheet).</source>
        <translation>Plant ein Hirnholzbrett von mindestens &lt;inches&gt; Länge (Millimeter bei einem Millimeter-Entwurf): die Streifen und die nötige Plattenlänge (mit --cut-list als text oder json, oder --export-sheet).</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;1, 2 and 1.5&quot; is &quot;1, 2&quot; and &quot;1.5&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>CutFigures</name>
    <message>
        <source>Width = %1</source>
        <extracomment>The panel&apos;s width, and the end-grain board&apos;s, as the result texts write it</extracomment>
        <translation>Breite = %1</translation>
    </message>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the panel before it is crosscut, and of the end-grain board</extracomment>
        <translation>Länge = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the panel, and of the end-grain board (the ripping thickness)</extracomment>
        <translation>Dicke = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>Anzahl schneidbarer Streifen = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Verlust durch das Sägeblatt = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Breite des Reststreifens = %1</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 Streifen</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 Streifen</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Jeden zweiten Streifen um %1 der Länge nach versetzen, verleimen, dann %2 von den Längskanten abschneiden; das Hirnholzbrett ist %3 lang, %4 breit und %5 dick.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Jeden Streifen um %1 der Länge nach gegen den vorigen versetzen, verleimen, dann %2 von den Längskanten abschneiden; das Hirnholzbrett ist %3 lang, %4 breit und %5 dick.</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Jeden zweiten Streifen um %1 der Länge nach versetzen, verleimen, dann %2 von den Enden abschneiden; das endgültige Brett ist %3 lang, %4 breit und %5 dick.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Jeden Streifen um %1 der Länge nach gegen den vorigen versetzen, verleimen, dann %2 von den Enden abschneiden; das endgültige Brett ist %3 lang, %4 breit und %5 dick.</translation>
    </message>
    <message>
        <source>Layer %1 alone is panel %2, %3 wide, %4 long and %5 thick.</source>
        <translation>Lamelle %1 allein ist Platte %2, %3 breit, %4 lang und %5 dick.</translation>
    </message>
    <message>
        <source>Glue layers %1 to %2 up in order into panel %3, %4 wide, %5 long and %6 thick.</source>
        <translation>Lamellen %1 bis %2 der Reihe nach zu Platte %3 verleimen, %4 breit, %5 lang und %6 dick.</translation>
    </message>
    <message>
        <source>Plane panel %1 to %2 thick.</source>
        <translation>Platte %1 auf %2 Dicke hobeln.</translation>
    </message>
    <message>
        <source>Join panels 1 to %1 in order into the full panel, %2 wide, %3 long and %4 thick.</source>
        <translation>Platten 1 bis %1 der Reihe nach zur ganzen Platte zusammenfügen, %2 breit, %3 lang und %4 dick.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1.</source>
        <translation>Die Enden der Platte auf eine Länge von %1 abschneiden.</translation>
    </message>
    <message>
        <source>Layer 1 alone is the panel, %1 wide, %2 long and %3 thick.</source>
        <translation>Lamelle 1 allein ist die Platte, %1 breit, %2 lang und %3 dick.</translation>
    </message>
    <message>
        <source>Glue the layers up in order, 1 to %1, into a panel %2 wide, %3 long and %4 thick.</source>
        <translation>Die Lamellen der Reihe nach, 1 bis %1, zu einer Platte verleimen, %2 breit, %3 lang und %4 dick.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1; layer %2 alone is wider than the %3 planer, so bring the panel to %4 thick by other means.</source>
        <extracomment>%3 is the planer&apos;s width with its unit, as &quot;13 in&quot;</extracomment>
        <translation>Die Enden der Platte auf eine Länge von %1 abschneiden; Lamelle %2 allein ist breiter als der Dickenhobel (%3 Hobelbreite), daher die Platte auf anderem Weg auf %4 Dicke bringen.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1 and plane it to %2 thick.</source>
        <translation>Die Enden der Platte auf eine Länge von %1 abschneiden und sie auf %2 Dicke hobeln.</translation>
    </message>
    <message>
        <source>Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.</source>
        <extracomment>%1 is the count of strips, as &quot;3 strips&quot;; %2 the species</extracomment>
        <translation>%1 %2, %3 breit, aus %4 dickem und %5 langem Rohholz längs auftrennen.</translation>
    </message>
    <message>
        <source>Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Die Platte in %1 mit %2 Streifenbreite quer schneiden, Schnittfuge %3 (%4 gehen durch das Sägeblatt verloren); der Reststreifen ist %5 breit.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end; the layers read the same both ways, so for this design it changes nothing.</source>
        <translation>Jeden zweiten Streifen um 180° drehen, sodass die Enden tauschen; die Lamellenfolge ist in beide Richtungen gleich, bei diesem Entwurf ändert sich also nichts.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end.</source>
        <translation>Jeden zweiten Streifen um 180° drehen, sodass die Enden tauschen.</translation>
    </message>
    <message>
        <source>Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.</source>
        <translation>Die Streifen zum Hirnholzbrett verleimen, %1 lang, %2 breit und %3 dick.</translation>
    </message>
    <message>
        <source>Rip the end-grain board again along its length into %1 %2 wide with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Das Hirnholzbrett erneut der Länge nach in %1 von %2 Breite auftrennen, Schnittfuge %3 (%4 gehen durch das Sägeblatt verloren); der Reststreifen ist %5 breit.</translation>
    </message>
    <message>
        <source>Turn every other of these strips end for end.</source>
        <translation>Jeden zweiten dieser Streifen um 180° drehen.</translation>
    </message>
    <message>
        <source>Glue the strips into the final board, %1 long, %2 wide and %3 thick.</source>
        <translation>Die Streifen zum endgültigen Brett verleimen, %1 lang, %2 breit und %3 dick.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing to a finished thickness of %1.</source>
        <translation>Das Brett durch Planschleifen oder Planfräsen auf eine Enddicke von %1 bringen.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing: the flattening allowance of %1 leaves nothing of the %2 thick strips.</source>
        <translation>Das Brett durch Planschleifen oder Planfräsen ebnen: Die Planzugabe von %1 lässt von den %2 dicken Streifen nichts übrig.</translation>
    </message>
    <message>
        <source>Counted exactly, the panel gives %1; the window shows %2, as its arithmetic rounds.</source>
        <translation>Genau gezählt ergibt die Platte %1; das Fenster zeigt %2, weil es beim Rechnen rundet.</translation>
    </message>
    <message>
        <source>Weight: unknown; a species in use has no density.</source>
        <translation>Gewicht: unbekannt; eine verwendete Holzart hat keine Dichte.</translation>
    </message>
    <message>
        <source>Weight: %1 kg (%2 lb)</source>
        <translation>Gewicht: %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Strips</source>
        <extracomment>The heading of the column of strip counts</extracomment>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Board Feet</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the buy list&apos;s totals</extracomment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Total %1; no price for %2</source>
        <extracomment>%1 is the total cost; %2 the species without a price, as &quot;Cherry and Bubinga&quot;</extracomment>
        <translation>Summe %1; kein Preis für %2</translation>
    </message>
    <message>
        <source>Finished thickness after flattening: %1</source>
        <translation>Enddicke nach dem Planschleifen: %1</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>The heading of the board&apos;s checks</extracomment>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>The heading of the cut steps</extracomment>
        <translation>Arbeitsschritte</translation>
    </message>
    <message>
        <source>Plan</source>
        <extracomment>The heading of the plan&apos;s advice</extracomment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Finished board: %1 x %2 x %3 %4 (length x width x thickness)</source>
        <translation>Fertiges Brett: %1 x %2 x %3 %4 (Länge x Breite x Dicke)</translation>
    </message>
    <message>
        <source>%1 l (%2 m³)</source>
        <translation>%1 l (%2 m³)</translation>
    </message>
    <message>
        <source>Widths (%1)</source>
        <translation>Breiten (%1)</translation>
    </message>
    <message>
        <source>Stock (thickness x width x length, %1)</source>
        <translation>Rohholz (Dicke x Breite x Länge, %1)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Cubic metres</source>
        <translation>Kubikmeter</translation>
    </message>
    <message>
        <source>Also turn strip %1 end for end.</source>
        <translation>Außerdem Streifen %1 um 180° drehen.</translation>
    </message>
    <message>
        <source>Turn strip %1 end for end.</source>
        <translation>Streifen %1 um 180° drehen.</translation>
    </message>
    <message>
        <source>Also turn strips %1 end for end.</source>
        <extracomment>%1 is the strips&apos; numbers, as &quot;2, 5 and 7&quot;</extracomment>
        <translation>Außerdem die Streifen %1 um 180° drehen.</translation>
    </message>
    <message>
        <source>Turn strips %1 end for end.</source>
        <translation>Die Streifen %1 um 180° drehen.</translation>
    </message>
</context>
<context>
    <name>CutListWindow</name>
    <message>
        <source>Cut List</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Arbeitsschritte</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CuttingDiagram</name>
    <message>
        <source>Offcuts: %1 % of the boards&apos; area</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>Verschnitt: %1 % der Brettfläche</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>no board of its species is listed</source>
        <translation>keine Bretter dieser Holzart in der Liste</translation>
    </message>
    <message>
        <source>too thick for every listed board</source>
        <translation>zu dick für jedes Brett der Liste</translation>
    </message>
    <message>
        <source>too wide for every listed board</source>
        <translation>zu breit für jedes Brett der Liste</translation>
    </message>
    <message>
        <source>too long for every listed board</source>
        <translation>zu lang für jedes Brett der Liste</translation>
    </message>
    <message>
        <source>the listed boards that fit it run out</source>
        <translation>die passenden Bretter der Liste reichen nicht aus</translation>
    </message>
    <message>
        <source>too many strips or lumber rows for one plan</source>
        <translation>zu viele Streifen oder Holzlistenzeilen für einen Plan</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 strips (layers x boards to make); this one has %2.</source>
        <translation>Ein Holzplan nimmt höchstens %1 Streifen (Lamellen x zu bauende Bretter); dieser hat %2.</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 lumber rows; this list has %2.</source>
        <translation>Ein Holzplan nimmt höchstens %1 Holzlistenzeilen; diese Liste hat %2.</translation>
    </message>
    <message>
        <source>proven optimal</source>
        <extracomment>How good a lumber plan is: no plan is better</extracomment>
        <translation>nachweislich optimal</translation>
    </message>
    <message>
        <source>best found, within %1 % of the bound</source>
        <extracomment>How good a lumber plan is: %1 is the most a better plan could save, in percent</extracomment>
        <translation>bester gefundener Plan; ein besserer spart höchstens %1 %</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>The file holds more than one %1 record.</source>
        <translation>Die Datei enthält mehr als einen Datensatz „%1“.</translation>
    </message>
    <message>
        <source>The file holds more than %1 records that this version does not know.</source>
        <translation>Die Datei enthält mehr als %1 Datensätze, die diese Version nicht kennt.</translation>
    </message>
    <message>
        <source>The file ends within its %1 record.</source>
        <translation>Die Datei endet mitten im Datensatz „%1“.</translation>
    </message>
    <message>
        <source>The file holds more than %1 species records.</source>
        <translation>Die Datei enthält mehr als %1 Holzart-Datensätze.</translation>
    </message>
    <message>
        <source>The species record &quot;%1&quot; holds more than a name, a colour and seven figures.</source>
        <translation>Der Holzart-Datensatz „%1“ enthält mehr als einen Namen, eine Farbe und sieben Werte.</translation>
    </message>
    <message>
        <source>The file holds a species record without a name.</source>
        <translation>Die Datei enthält einen Holzart-Datensatz ohne Namen.</translation>
    </message>
    <message>
        <source>The file holds a species record for %1, one of the nine species.</source>
        <translation>Die Datei enthält einen Holzart-Datensatz für %1, eine der neun Holzarten.</translation>
    </message>
    <message>
        <source>The file holds more than one species record for &quot;%1&quot;.</source>
        <translation>Die Datei enthält mehr als einen Holzart-Datensatz für „%1“.</translation>
    </message>
    <message>
        <source>The file&apos;s species record &quot;%1&quot; is faulty. %2</source>
        <translation>Der Holzart-Datensatz „%1“ der Datei ist fehlerhaft. %2</translation>
    </message>
    <message>
        <source>The turns record holds &quot;%1&quot;, which is not a strip number.</source>
        <translation>Der Datensatz der gedrehten Streifen enthält „%1“, das ist keine Streifennummer.</translation>
    </message>
    <message>
        <source>The slide record does not hold a kind and an amount.</source>
        <translation>Der Versatz-Datensatz enthält keine Art und kein Maß.</translation>
    </message>
    <message>
        <source>The slide record&apos;s kind &quot;%1&quot; is not brick or step.</source>
        <translation>Die Versatzart „%1“ des Versatz-Datensatzes ist weder brick noch step.</translation>
    </message>
    <message>
        <source>The second record does not hold a ripping thickness, a turn option, a slide kind and an amount.</source>
        <translation>Der Datensatz der zweiten Verleimung enthält keine Streifenbreite, keine Drehoption, keine Versatzart und kein Maß.</translation>
    </message>
    <message>
        <source>The second record&apos;s turn option &quot;%1&quot; is not 0 or 1.</source>
        <translation>Die Drehoption „%1“ des Datensatzes der zweiten Verleimung ist nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>The second record&apos;s slide kind &quot;%1&quot; is not none, brick or step.</source>
        <translation>Die Versatzart „%1“ des Datensatzes der zweiten Verleimung ist nicht none, brick oder step.</translation>
    </message>
    <message>
        <source>This is not a valid Lamellator save file</source>
        <translation>Dies ist keine gültige Lamellator-Speicherdatei</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um die Datei zu lesen.</translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation>Die Datei ist nicht zum Lesen geöffnet.</translation>
    </message>
    <message>
        <source>The file is too large to be a Lamellator save file.</source>
        <translation>Die Datei ist zu groß für eine Lamellator-Speicherdatei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds nothing but blanks and line ends.</source>
        <translation>Die Datei enthält nichts als Leerzeichen und Zeilenenden.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 settings.</source>
        <translation>Die Datei enthält nur %1 der %2 Einstellungen.</translation>
    </message>
    <message>
        <source>The viewing scale &quot;%1&quot; is not a number.</source>
        <translation>Der Ansichtsmaßstab „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The viewing scale %1 is outside 0 to %2.</source>
        <translation>Der Ansichtsmaßstab %1 liegt außerhalb von 0 bis %2.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 board options.</source>
        <translation>Die Datei enthält nur %1 der %2 Brettoptionen.</translation>
    </message>
    <message>
        <source>The layer count &quot;%1&quot; is not a number.</source>
        <translation>Die Lamellenanzahl „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The layer count %1 is outside -32768 to 32767.</source>
        <translation>Die Lamellenanzahl %1 liegt außerhalb von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>The file lists %1 for %2.</source>
        <translation>Die Datei nennt %1 für %2.</translation>
    </message>
    <message>
        <source>1 species</source>
        <translation>1 Holzart</translation>
    </message>
    <message>
        <source>%1 species</source>
        <translation>%1 Holzarten</translation>
    </message>
    <message>
        <source>1 layer</source>
        <translation>1 Lamelle</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 Lamellen</translation>
    </message>
    <message>
        <source>The file ends within its layer widths.</source>
        <translation>Die Datei endet mitten in den Lamellenbreiten.</translation>
    </message>
    <message>
        <source>1 width</source>
        <translation>1 Breite</translation>
    </message>
    <message>
        <source>%1 widths</source>
        <translation>%1 Breiten</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation>Die Datei %1 kann nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>das Zeichen „%1“</translation>
    </message>
    <message>
        <source>a line break (CR)</source>
        <translation>einen Zeilenumbruch (CR)</translation>
    </message>
    <message>
        <source>a line break (LF)</source>
        <translation>einen Zeilenumbruch (LF)</translation>
    </message>
    <message>
        <source>%1 holds %2, which a Lamellator save file cannot keep.</source>
        <translation>%1 enthält %2; eine Lamellator-Speicherdatei kann das nicht aufnehmen.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (%2)</source>
        <translation>das Zeichen „%1“ (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which the Windows-1252 encoding of a Lamellator save file cannot hold.</source>
        <translation>%1 enthält %2; die Windows-1252-Kodierung einer Lamellator-Speicherdatei kann das nicht darstellen.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the design.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um den Entwurf zu schreiben.</translation>
    </message>
    <message>
        <source>The flip option %1 is not 0, 1 or 2.</source>
        <translation>Die Wendeoption %1 ist nicht 0, 1 oder 2.</translation>
    </message>
    <message>
        <source>The border option %1 is not 0, 1 or 2.</source>
        <translation>Die Randoption %1 ist nicht 0, 1 oder 2.</translation>
    </message>
    <message>
        <source>The design has %1 layers, more than the %2 a Lamellator save file can hold.</source>
        <translation>Der Entwurf hat %1 Lamellen, mehr als die %2, die eine Lamellator-Speicherdatei aufnehmen kann.</translation>
    </message>
    <message>
        <source>The turned strips are not strip numbers in ascending order.</source>
        <translation>Die gedrehten Streifen sind keine Streifennummern in aufsteigender Reihenfolge.</translation>
    </message>
    <message>
        <source>The second glue-up&apos;s turn option %1 is not 0 or 1.</source>
        <translation>Die Drehoption %1 der zweiten Verleimung ist nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>A record of the design that this version does not know cannot be written back.</source>
        <translation>Ein Datensatz des Entwurfs, den diese Version nicht kennt, kann nicht zurückgeschrieben werden.</translation>
    </message>
    <message>
        <source>The design is too large for a Lamellator save file.</source>
        <translation>Der Entwurf ist zu groß für eine Lamellator-Speicherdatei.</translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation>Die Datei ist nicht zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>The units record does not hold one unit.</source>
        <translation>Der Einheiten-Datensatz enthält nicht genau eine Einheit.</translation>
    </message>
    <message>
        <source>The file&apos;s measurements are in &quot;%1&quot;, a unit this version does not know; it reads inches (in) and millimetres (mm).</source>
        <translation>Die Maße der Datei sind in „%1“ angegeben, einer Einheit, die diese Version nicht kennt; sie liest Zoll (in) und Millimeter (mm).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a design that has no file yet</extracomment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The file ends before its settings.</source>
        <translation>Die Datei endet vor den Einstellungen.</translation>
    </message>
    <message>
        <source>The file ends within its settings.</source>
        <translation>Die Datei endet mitten in den Einstellungen.</translation>
    </message>
    <message>
        <source>The file ends before its board options.</source>
        <translation>Die Datei endet vor den Brettoptionen.</translation>
    </message>
    <message>
        <source>The file ends within its board options.</source>
        <translation>Die Datei endet mitten in den Brettoptionen.</translation>
    </message>
    <message>
        <source>The file ends before its layer count.</source>
        <translation>Die Datei endet vor der Lamellenanzahl.</translation>
    </message>
    <message>
        <source>The file ends within its layer count.</source>
        <translation>Die Datei endet mitten in der Lamellenanzahl.</translation>
    </message>
    <message>
        <source>The file ends before its layer species.</source>
        <translation>Die Datei endet vor den Holzarten der Lamellen.</translation>
    </message>
    <message>
        <source>The file ends within its layer species.</source>
        <translation>Die Datei endet mitten in den Holzarten der Lamellen.</translation>
    </message>
    <message>
        <source>The file ends before its layer widths.</source>
        <translation>Die Datei endet vor den Lamellenbreiten.</translation>
    </message>
    <message>
        <source>The flip option &quot;%1&quot; is not a number.</source>
        <translation>Die Wendeoption „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The border option &quot;%1&quot; is not a number.</source>
        <translation>Die Randoption „%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>DesignHistory</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo; &quot;&amp;&quot; marks the access key</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Lamellator files (%1)</source>
        <translation>Lamellator-Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your current design?</source>
        <translation>Möchten Sie Ihren aktuellen Entwurf wirklich löschen?</translation>
    </message>
    <message>
        <source>No design templates were found in:
%1</source>
        <translation>In diesem Ordner wurden keine Entwurfsvorlagen gefunden:
%1</translation>
    </message>
    <message>
        <source>Cannot find the design &quot;%1&quot;; it has been taken off the recent designs.</source>
        <translation>Der Entwurf „%1“ ist nicht auffindbar; er wurde aus den zuletzt geöffneten Entwürfen entfernt.</translation>
    </message>
    <message>
        <source>Please add at least one layer before you can save</source>
        <translation>Bitte fügen Sie mindestens eine Lamelle hinzu, bevor Sie speichern</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before starting a new design?</source>
        <translation>Änderungen an „%1“ speichern, bevor ein neuer Entwurf begonnen wird?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before opening another design?</source>
        <translation>Änderungen an „%1“ speichern, bevor ein anderer Entwurf geöffnet wird?</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Lamellator did not close properly. Recover the unsaved design &quot;%1&quot; from %2?</source>
        <translation>Lamellator wurde nicht ordnungsgemäß beendet. Den nicht gespeicherten Entwurf „%1“ aus %2 wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>EditingController</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <extracomment>The name of an undo step: a new wood type chosen or typed for a layer</extracomment>
        <translation>Holzart von Lamelle %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <extracomment>The name of an undo step: typing in a layer&apos;s width box</extracomment>
        <translation>Breite von Lamelle %1</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>The edge-grain picture would have a negative width.</source>
        <translation>Das Längsholzbild hätte eine negative Breite.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative width.</source>
        <translation>Das Hirnholzbild hätte eine negative Breite.</translation>
    </message>
    <message>
        <source>The final picture would have a negative width.</source>
        <translation>Das Bild des endgültigen Bretts hätte eine negative Breite.</translation>
    </message>
    <message>
        <source>The edge-grain picture would have a negative height.</source>
        <translation>Das Längsholzbild hätte eine negative Höhe.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative height.</source>
        <translation>Das Hirnholzbild hätte eine negative Höhe.</translation>
    </message>
    <message>
        <source>The final picture would have a negative height.</source>
        <translation>Das Bild des endgültigen Bretts hätte eine negative Höhe.</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the end-grain board, as the result texts write it</extracomment>
        <translation>Breite = %1</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>The length</source>
        <translation>Die Länge</translation>
    </message>
    <message>
        <source>The kerf</source>
        <translation>Die Schnittfuge</translation>
    </message>
    <message>
        <source>The ripping thickness</source>
        <translation>Die Streifenbreite</translation>
    </message>
    <message>
        <source>The thickness</source>
        <translation>Die Dicke</translation>
    </message>
    <message>
        <source>The end-grain length wanted</source>
        <translation>Die gewünschte Hirnholzlänge</translation>
    </message>
    <message>
        <source>The width of layer %1</source>
        <translation>Die Breite von Lamelle %1</translation>
    </message>
    <message>
        <source>The species of layer %1</source>
        <translation>Die Holzart von Lamelle %1</translation>
    </message>
    <message>
        <source>The shop setting &quot;%1&quot;</source>
        <extracomment>%1 is the setting&apos;s key, as the settings file writes it</extracomment>
        <translation>Die Werkstatt-Einstellung „%1“</translation>
    </message>
    <message>
        <source>The slide amount</source>
        <translation>Das Versatzmaß</translation>
    </message>
    <message>
        <source>The second ripping thickness</source>
        <translation>Die zweite Streifenbreite</translation>
    </message>
    <message>
        <source>The second slide amount</source>
        <translation>Das zweite Versatzmaß</translation>
    </message>
    <message>
        <source>The value</source>
        <translation>Der Wert</translation>
    </message>
    <message>
        <source>The panel width is too large to compute.</source>
        <translation>Die Plattenbreite ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The sum of the kerf and the ripping thickness is too large to compute.</source>
        <translation>Die Summe aus Schnittfuge und Streifenbreite ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The number of strips is too large to compute.</source>
        <translation>Die Anzahl der Streifen ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The width of the leftover strip is too large to compute.</source>
        <translation>Die Breite des Reststreifens ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The amount wasted from the blade is too large to compute.</source>
        <translation>Der Verlust durch das Sägeblatt ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The length of the end-grain board is too large to compute.</source>
        <translation>Die Länge des Hirnholzbretts ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>A width in the materials list is too large to compute.</source>
        <translation>Eine Breite in der Materialliste ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The board feet of the stock is too large to compute.</source>
        <translation>Die Board Feet des Rohholzes sind zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The cost of the stock is too large to compute.</source>
        <translation>Die Kosten des Rohholzes sind zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The number of second strips is too large to compute.</source>
        <translation>Die Anzahl der zweiten Streifen ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The largest slide is too large to compute.</source>
        <translation>Der größte Versatz ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <extracomment>%1 is the field, as &quot;The length&quot; or &quot;The width of layer 3&quot;</extracomment>
        <translation>%1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not a number.</source>
        <translation>Die Breite „%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>The species of layer %1 is not one of the nine species.</source>
        <translation>Die Holzart von Lamelle %1 ist keine der neun Holzarten.</translation>
    </message>
    <message>
        <source>The kerf and the ripping thickness add up to 0.</source>
        <translation>Schnittfuge und Streifenbreite ergeben zusammen 0.</translation>
    </message>
    <message>
        <source>Layer %1 is %2 wide: a strip to rip must be wider than 0.</source>
        <translation>Lamelle %1 ist %2 breit: Ein Streifen zum Auftrennen muss breiter als 0 sein.</translation>
    </message>
    <message>
        <source>The end-grain length wanted must be above 0.</source>
        <translation>Die gewünschte Hirnholzlänge muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not above 0: a strip to rip must be wider than 0.</source>
        <translation>Die Breite „%1“ liegt nicht über 0: Ein Streifen zum Auftrennen muss breiter als 0 sein.</translation>
    </message>
    <message>
        <source>%1 must be a number above 0.</source>
        <extracomment>%1 is the setting, as &quot;The planer width&quot;</extracomment>
        <translation>%1 muss eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;; %2 is the largest value it takes</extracomment>
        <translation>%1 darf höchstens %2 sein.</translation>
    </message>
    <message>
        <source>The slide amount is below 0.</source>
        <translation>Das Versatzmaß ist kleiner als 0.</translation>
    </message>
    <message>
        <source>The second slide amount is below 0.</source>
        <translation>Das zweite Versatzmaß ist kleiner als 0.</translation>
    </message>
    <message>
        <source>%1 is below 0.</source>
        <extracomment>%1 is the field, as &quot;The length&quot;</extracomment>
        <translation>%1 ist kleiner als 0.</translation>
    </message>
    <message>
        <source>The second slides take the whole length of the board: nothing is left.</source>
        <translation>Der zweite Versatz nimmt die ganze Länge des Bretts ein: Es bleibt nichts übrig.</translation>
    </message>
    <message>
        <source>The slides take the whole width of the end-grain board: nothing is left.</source>
        <translation>Der Versatz nimmt die ganze Breite des Hirnholzbretts ein: Es bleibt nichts übrig.</translation>
    </message>
    <message>
        <source>The second ripping thickness is not above 0.</source>
        <translation>Die zweite Streifenbreite liegt nicht über 0.</translation>
    </message>
    <message>
        <source>The kerf and the second ripping thickness add up to 0.</source>
        <translation>Schnittfuge und zweite Streifenbreite ergeben zusammen 0.</translation>
    </message>
    <message>
        <source>The end-grain board is too narrow for one strip of the second ripping thickness.</source>
        <translation>Das Hirnholzbrett ist zu schmal für einen Streifen der zweiten Streifenbreite.</translation>
    </message>
    <message>
        <source>The end-grain board has no length to rip again.</source>
        <translation>Das Hirnholzbrett hat keine Länge, die sich erneut auftrennen ließe.</translation>
    </message>
    <message>
        <source>The volume of the stock is too large to compute.</source>
        <translation>Das Volumen des Rohholzes ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no picture to export.</source>
        <translation>Das Brett konnte nicht gezeichnet werden, daher entfällt der Export des Bildes.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no full-size drawing to print.</source>
        <translation>Das Brett konnte nicht gezeichnet werden, daher entfällt der Druck der Zeichnung in Originalgröße.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to print.</source>
        <translation>Das Brett konnte nicht gezeichnet werden, daher entfällt der Druck des Werkstattblatts.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to export.</source>
        <translation>Das Brett konnte nicht gezeichnet werden, daher entfällt der Export des Werkstattblatts.</translation>
    </message>
</context>
<context>
    <name>FinalBoardWindow</name>
    <message>
        <source>Final Board</source>
        <translation>Endgültiges Brett</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board.</source>
        <translation>Der Entwurf hat keine zweite Verleimung und damit kein endgültiges Brett.</translation>
    </message>
</context>
<context>
    <name>FullSizeDrawing</name>
    <message>
        <source>%1, full size (1:1)</source>
        <extracomment>%1 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>%1, Originalgröße (1:1)</translation>
    </message>
    <message>
        <source>Print at actual size, not fitted to the page; tape the pages so that the crosses meet.</source>
        <translation>In tatsächlicher Größe drucken, nicht an die Seite angepasst; die Seiten so zusammenkleben, dass sich die Kreuze treffen.</translation>
    </message>
    <message>
        <source>The page is too small for the full-size drawing: its printable area must be at least %1 by %2 inches.</source>
        <translation>Die Seite ist zu klein für die Zeichnung in Originalgröße: Ihr druckbarer Bereich muss mindestens %1 mal %2 Zoll groß sein.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Längsholz-Schneidebrett</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Hirnholz-Schneidebrett</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Endgültiges Brett</translation>
    </message>
    <message>
        <source>The design has no board of any size, so there is no drawing.</source>
        <translation>Der Entwurf hat kein Brett mit irgendeiner Größe, daher gibt es keine Zeichnung.</translation>
    </message>
    <message>
        <source>The full-size drawing would take more than %1 pages: it is made for boards that a few pages hold.</source>
        <translation>Die Zeichnung in Originalgröße bräuchte mehr als %1 Seiten: Sie ist für Bretter gedacht, die auf wenige Seiten passen.</translation>
    </message>
    <message>
        <source>The boards have more than %1 pieces, too many for a full-size drawing.</source>
        <translation>Die Bretter haben mehr als %1 Teile, zu viele für eine Zeichnung in Originalgröße.</translation>
    </message>
    <message>
        <source>Page %1 of %2 - %3 - row %4 of %5, column %6 of %7</source>
        <extracomment>%3 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>Seite %1 von %2 - %3 - Reihe %4 von %5, Spalte %6 von %7</translation>
    </message>
    <message>
        <source>The full-size drawing could not be started on this printer or file.</source>
        <translation>Die Zeichnung in Originalgröße konnte auf diesem Drucker oder in dieser Datei nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The full-size drawing could not go on to a new page.</source>
        <translation>Die Zeichnung in Originalgröße konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The full-size drawing could not be finished on this printer or file.</source>
        <translation>Die Zeichnung in Originalgröße konnte auf diesem Drucker oder in dieser Datei nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>This line is 100 mm long: check the printer&apos;s scale.</source>
        <translation>Diese Linie ist 100 mm lang: Prüfen Sie den Maßstab des Druckers.</translation>
    </message>
</context>
<context>
    <name>JpegExport</name>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>This system has no JPEG image writer (the Qt JPEG plug-in is missing).</source>
        <translation>Dieses System hat kein Schreibmodul für JPEG-Bilder (das Qt-JPEG-Plug-in fehlt).</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>Add Layer</source>
        <translation>Lamelle hinzufügen</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Letzte Lamelle entfernen</translation>
    </message>
    <message>
        <source>Insert Layer %1</source>
        <translation>Lamelle %1 einfügen</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Lamelle %1 löschen</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Lamelle %1 verschieben</translation>
    </message>
</context>
<context>
    <name>LayerPatternController</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Lamellen wiederholen</translation>
    </message>
    <message>
        <source>Mirror Layers</source>
        <translation>Lamellen spiegeln</translation>
    </message>
    <message>
        <source>Reverse Layers</source>
        <translation>Lamellen umkehren</translation>
    </message>
    <message>
        <source>Set All Widths</source>
        <translation>Alle Breiten festlegen</translation>
    </message>
</context>
<context>
    <name>LayerPatterns</name>
    <message>
        <source>The result would have %1 layers; a design holds at most %2.</source>
        <translation>Das Ergebnis hätte %1 Lamellen; ein Entwurf fasst höchstens %2.</translation>
    </message>
    <message>
        <source>The first row to repeat (%1) comes after the last (%2).</source>
        <translation>Die erste zu wiederholende Zeile (%1) liegt hinter der letzten (%2).</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are not all rows of the design, which has %3.</source>
        <extracomment>%3 is the count of layers, as &quot;5 layers&quot;</extracomment>
        <translation>Die Zeilen %1 bis %2 gehören nicht alle zum Entwurf, der %3 hat.</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 Lamelle</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 Lamellen</translation>
    </message>
    <message>
        <source>The layers cannot be repeated %1 times.</source>
        <translation>Die Lamellen lassen sich nicht %1-mal wiederholen.</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Layer %1</source>
        <translation>Lamelle %1</translation>
    </message>
    <message>
        <source>Wood type of layer %1</source>
        <translation>Holzart von Lamelle %1</translation>
    </message>
    <message>
        <source>Width of layer %1</source>
        <translation>Breite von Lamelle %1</translation>
    </message>
    <message>
        <source>Delete layer %1</source>
        <translation>Lamelle %1 löschen</translation>
    </message>
    <message>
        <source>Insert a layer before layer %1</source>
        <translation>Eine Lamelle vor Lamelle %1 einfügen</translation>
    </message>
    <message>
        <source>Drop place after layer %1</source>
        <translation>Ablageort nach Lamelle %1</translation>
    </message>
    <message>
        <source>Drag handle of layer %1</source>
        <translation>Ziehgriff von Lamelle %1</translation>
    </message>
</context>
<context>
    <name>LayerRuns</name>
    <message>
        <source>Layers %1 to %2: %3 alternating, %4 wide</source>
        <extracomment>%3 is the species, %4 the widths, each a list as &quot;1, 0.5 and 0.25&quot;</extracomment>
        <translation>Lamellen %1 bis %2: %3 im Wechsel, %4 breit</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3 in turn, %4 wide</source>
        <translation>Lamellen %1 bis %2: %3 der Reihe nach, %4 breit</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide alternating</source>
        <translation>Lamellen %1 bis %2: %3, %4 breit im Wechsel</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide in turn</source>
        <translation>Lamellen %1 bis %2: %3, %4 breit der Reihe nach</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide</source>
        <translation>Lamellen %1 bis %2: %3, %4 breit</translation>
    </message>
</context>
<context>
    <name>LayerTable</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Holzart von Lamelle %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Breite von Lamelle %1</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>&amp;Delete Layers</source>
        <translation>Lamellen &amp;löschen</translation>
    </message>
    <message>
        <source>D&amp;uplicate Layers</source>
        <translation>Lamellen &amp;duplizieren</translation>
    </message>
    <message>
        <source>Move Layers &amp;Up</source>
        <translation>Lamellen nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Layers Do&amp;wn</source>
        <translation>Lamellen nach &amp;unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The short name of Move Layers Up, on a button under the table.</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The short name of Move Layers Down, on a button under the table.</extracomment>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>LayerTableModel</name>
    <message>
        <source>Layer #</source>
        <translation>Lamelle Nr.</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <extracomment>The heading of the layers&apos; widths, in inches.</extracomment>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Breite (in)</translation>
    </message>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Holzart von Lamelle %1</translation>
    </message>
    <message>
        <source>Wood Type of %1 Layers</source>
        <translation>Holzart von %1 Lamellen</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Breite von Lamelle %1</translation>
    </message>
    <message>
        <source>Width of %1 Layers</source>
        <translation>Breite von %1 Lamellen</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Lamelle %1 löschen</translation>
    </message>
    <message>
        <source>Delete %1 Layers</source>
        <translation>%1 Lamellen löschen</translation>
    </message>
    <message>
        <source>Duplicate Layer %1</source>
        <translation>Lamelle %1 duplizieren</translation>
    </message>
    <message>
        <source>Duplicate %1 Layers</source>
        <translation>%1 Lamellen duplizieren</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Lamelle %1 verschieben</translation>
    </message>
    <message>
        <source>Move %1 Layers</source>
        <translation>%1 Lamellen verschieben</translation>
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
        <translation>Die Holzliste konnte nicht gelesen werden: %1

Die Liste beginnt leer; mit OK wird die nicht lesbare Datei als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The lumber list that could not be read cannot be kept as %1; the list is not saved.</source>
        <translation>Die nicht lesbare Holzliste kann nicht als %1 aufbewahrt werden; die Liste wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>LumberCsv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a quoted field is followed by more than a comma</source>
        <translation>auf ein Feld in Anführungszeichen folgt mehr als ein Komma</translation>
    </message>
    <message>
        <source>a quote stands inside a field that is not quoted</source>
        <translation>ein Anführungszeichen steht in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>a carriage return stands alone</source>
        <translation>ein Wagenrücklauf (CR) steht allein</translation>
    </message>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation>sie hat %1 Felder, nicht %2</translation>
    </message>
    <message>
        <source>the species is empty</source>
        <translation>die Holzart ist leer</translation>
    </message>
    <message>
        <source>the thickness %1 is not one of %2</source>
        <translation>die Dicke %1 gehört nicht zu %2</translation>
    </message>
    <message>
        <source>the surfacing %1 is neither &quot;rough&quot; nor &quot;surfaced&quot;</source>
        <extracomment>&quot;rough&quot; and &quot;surfaced&quot; are the words the file holds: keep them as they are</extracomment>
        <translation>die Oberfläche %1 ist weder „rough“ noch „surfaced“</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of inches above 0 and at most %3</source>
        <extracomment>%1 is the column&apos;s name in the file (&quot;width&quot; or &quot;length&quot;, kept as it is), %2 its value</extracomment>
        <translation>der Wert %2 in „%1“ ist keine Zahl in Zoll über 0 und höchstens %3</translation>
    </message>
    <message>
        <source>the count %1 is not a whole number of 0 or more</source>
        <translation>die Anzahl %1 ist keine ganze Zahl von 0 oder mehr</translation>
    </message>
    <message>
        <source>the price %1 is not a number of 0 or more and at most %2</source>
        <translation>der Preis %1 ist keine Zahl von 0 oder mehr und höchstens %2</translation>
    </message>
    <message>
        <source>onhand is %1, not 1 or 0</source>
        <extracomment>&quot;onhand&quot; is the name of the column in the file: keep it as it is</extracomment>
        <translation>onhand ist %1, nicht 1 oder 0</translation>
    </message>
    <message>
        <source>a row on hand needs its count</source>
        <translation>eine vorrätige Zeile braucht ihre Anzahl</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the header %1 is missing</source>
        <translation>die Kopfzeile %1 fehlt</translation>
    </message>
    <message>
        <source>the header is not %1</source>
        <translation>die Kopfzeile ist nicht %1</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a lumber list.</source>
        <translation>die Datei ist größer als %1 MiB, zu groß für eine Holzliste.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 the line at fault and why (&quot;line 3: ...&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of millimetres above 0 and at most %3</source>
        <translation>der Wert %2 in „%1“ ist keine Zahl in Millimetern über 0 und höchstens %3</translation>
    </message>
</context>
<context>
    <name>LumberDialog</name>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Holzliste</translation>
    </message>
    <message>
        <source>The boards on hand and at the yard. An empty count is as many as the yard stocks; an empty price is the species&apos; price of Shop Settings.</source>
        <translation>Die Bretter im Vorrat und beim Holzhändler. Eine leere Anzahl bedeutet so viele, wie der Händler führt; ein leerer Preis ist der Preis der Holzart aus den Werkstatt-Einstellungen.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>The lumber list cannot be exported as it is. %1</source>
        <translation>Die Holzliste kann so nicht exportiert werden. %1</translation>
    </message>
    <message>
        <source>lumber</source>
        <extracomment>The name offered for an exported lumber list, without its &quot;.csv&quot;.</extracomment>
        <translation>holzliste</translation>
    </message>
    <message>
        <source>The lumber list cannot be saved as it is. %1</source>
        <translation>Die Holzliste kann so nicht gespeichert werden. %1</translation>
    </message>
</context>
<context>
    <name>LumberPlanView</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Size (in)</source>
        <extracomment>A board&apos;s width x length, in inches.</extracomment>
        <translation>Maß (in)</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A board&apos;s thickness class (4/4, 8/4...) and surfacing.</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Where a board comes from: on hand, or to be bought.</extracomment>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Board Feet</translation>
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
        <translation>kein Preis</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Bretter</translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation>Wird geplant...</translation>
    </message>
    <message>
        <source>No board of the lumber list takes a strip.</source>
        <translation>Kein Brett der Holzliste nimmt einen Streifen auf.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3</source>
        <extracomment>A board&apos;s drawing: its number, its name and where it comes from.</extracomment>
        <translation>Brett %1: %2, %3</translation>
    </message>
    <message>
        <source>Size (mm)</source>
        <translation>Maß (mm)</translation>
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
        <translation>%1 %2 sägerau %3 x %4</translation>
    </message>
    <message>
        <source>%1 %2 surfaced %3 x %4</source>
        <translation>%1 %2 gehobelt %3 x %4</translation>
    </message>
    <message>
        <source>on hand</source>
        <extracomment>Where a board of the plan comes from: the shop&apos;s own stock, or the lumber yard</extracomment>
        <translation>vorrätig</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>kaufen</translation>
    </message>
    <message>
        <source>1 piece</source>
        <translation>1 Stück</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 Stück</translation>
    </message>
    <message>
        <source>from piece 1 rip layer %1 (%2 wide)</source>
        <translation>aus Stück 1 Lamelle %1 längs auftrennen (%2 breit)</translation>
    </message>
    <message>
        <source>from piece 1 rip layers %1 (%2 wide)</source>
        <translation>aus Stück 1 Lamellen %1 längs auftrennen (%2 breit)</translation>
    </message>
    <message>
        <source>from piece %1 layer %2 (%3 wide)</source>
        <translation>aus Stück %1 Lamelle %2 (%3 breit)</translation>
    </message>
    <message>
        <source>from piece %1 layers %2 (%3 wide)</source>
        <translation>aus Stück %1 Lamellen %2 (%3 breit)</translation>
    </message>
    <message>
        <source>Board %1, %2, %3: crosscut %4 %5 long; %6.</source>
        <extracomment>%2 is the board&apos;s name, %3 &quot;on hand&quot; or &quot;buy&quot;, %4 the pieces as &quot;2 pieces&quot;</extracomment>
        <translation>Brett %1, %2, %3: %4 von %5 Länge ablängen; %6.</translation>
    </message>
    <message>
        <source>No listed board takes layer %1: %2.</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>Kein Brett der Liste nimmt Lamelle %1 auf: %2.</translation>
    </message>
    <message>
        <source>No listed board takes layers %1: %2.</source>
        <translation>Kein Brett der Liste nimmt die Lamellen %1 auf: %2.</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost %5</source>
        <translation>Bretter: %1 (%2 vorrätig, %3 zu kaufen); %4 Board Feet zu kaufen; Kosten %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost unknown (a board has no price)</source>
        <translation>Bretter: %1 (%2 vorrätig, %3 zu kaufen); %4 Board Feet zu kaufen; Kosten unbekannt (ein Brett hat keinen Preis)</translation>
    </message>
    <message>
        <source>Layer %1 has no board: %2</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>Lamelle %1 hat kein Brett: %2</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <extracomment>%1 is how good the plan is, as &quot;proven optimal&quot;</extracomment>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A sum of money that cannot be worked out</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Per board: materials %1, labour %2, finish %3, margin %4 %; asking price %5</source>
        <translation>Je Brett: Material %1, Arbeit %2, Oberfläche %3, Marge %4 %; Verkaufspreis %5</translation>
    </message>
    <message>
        <source>%1 board feet</source>
        <translation>%1 Board Feet</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, cost %5; pieces: %6</source>
        <extracomment>%4 is the board&apos;s volume, as &quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Brett %1: %2, %3, %4, Kosten %5; Teile: %6</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, no price; pieces: %5</source>
        <translation>Brett %1: %2, %3, %4, kein Preis; Teile: %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost %5</source>
        <extracomment>%4 is the volume to buy, as &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Bretter: %1 (%2 vorrätig, %3 zu kaufen); %4 zu kaufen; Kosten %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost unknown (a board has no price)</source>
        <translation>Bretter: %1 (%2 vorrätig, %3 zu kaufen); %4 zu kaufen; Kosten unbekannt (ein Brett hat keinen Preis)</translation>
    </message>
</context>
<context>
    <name>LumberTableModel</name>
    <message>
        <source>Species</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>A board&apos;s thickness, as a class in quarters of an inch (4/4, 8/4...).</extracomment>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Surfacing</source>
        <extracomment>Whether a board is rough or surfaced.</extracomment>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Breite (in)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Länge (in)</translation>
    </message>
    <message>
        <source>Count</source>
        <extracomment>How many boards of this kind there are.</extracomment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>Vorrätig</translation>
    </message>
    <message>
        <source>In inches, or in millimetres in a row of a class in mm (26mm to 80mm).</source>
        <translation>In Zoll, oder in Millimetern in einer Zeile mit einer Dickenklasse in mm (26mm bis 80mm).</translation>
    </message>
    <message>
        <source>Per board foot, or per cubic metre in a row of a class in mm; empty for the species&apos; price of Shop Settings.</source>
        <translation>Je Board Foot, oder je Kubikmeter in einer Zeile mit einer Dickenklasse in mm; leer für den Preis der Holzart aus den Werkstatt-Einstellungen.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A fault of one row of the lumber table; %2 is what is wrong with it.</extracomment>
        <translation>Zeile %1: %2.</translation>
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
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The length of the boards the layers are cut from</extracomment>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Blade Kerf:</source>
        <extracomment>The width of the cut the saw blade makes</extracomment>
        <translation>Schnittfuge:</translation>
    </message>
    <message>
        <source>Add Additional Layer</source>
        <translation>Weitere Lamelle hinzufügen</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Letzte Lamelle entfernen</translation>
    </message>
    <message>
        <source>LET&apos;S MAKE A CUTTIIING BOAAARD!!</source>
        <extracomment>The button that draws the boards; the stretched letters are a cheerful shout</extracomment>
        <translation>AUF GEHT&apos;S, WIR BAUEN EIN SCHNEIDEBREEETT!!</translation>
    </message>
    <message>
        <source>Layer #</source>
        <extracomment>Heading of the layer list: the number of a layer</extracomment>
        <translation>Lamelle Nr.</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>Heading of the layer list: the width of each layer</extracomment>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Final Dimensions</source>
        <translation>Endmaße</translation>
    </message>
    <message>
        <source>Length = </source>
        <extracomment>The finished edge-grain board; its figure follows</extracomment>
        <translation>Länge = </translation>
    </message>
    <message>
        <source>Width = </source>
        <translation>Breite = </translation>
    </message>
    <message>
        <source>Thickness = </source>
        <translation>Dicke = </translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Materialliste (Breiten)</translation>
    </message>
    <message>
        <source>Length =</source>
        <extracomment>The finished end-grain board; its figure follows</extracomment>
        <translation>Länge =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Dicke =</translation>
    </message>
    <message>
        <source>Viewing Scale:</source>
        <translation>Ansichtsmaßstab:</translation>
    </message>
    <message>
        <source>Enable black borders?</source>
        <translation>Schwarze Ränder anzeigen?</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Längsholz-Schneidebrett</translation>
    </message>
    <message>
        <source>Export As .jpg</source>
        <translation>Als .jpg exportieren</translation>
    </message>
    <message>
        <source>Add layers first before I can make your cutting board  :)</source>
        <translation>Bitte zuerst Lamellen hinzufügen, dann baue ich Ihr Schneidebrett  :)</translation>
    </message>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Bitte in jedes Feld eine Zahl eintragen</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Hirnholz-Schneidebrett</translation>
    </message>
    <message>
        <source>End-Grain CB Properties</source>
        <extracomment>CB: cutting board</extracomment>
        <translation>Eigenschaften Hirnholzbrett</translation>
    </message>
    <message>
        <source>Ripping Thickness:</source>
        <extracomment>How thick the strips are ripped from the glued-up board on the table saw</extracomment>
        <translation>Streifenbreite:</translation>
    </message>
    <message>
        <source>(Fence Setting)</source>
        <translation>(Anschlagmaß)</translation>
    </message>
    <message>
        <source>Flip Every Other Strip?</source>
        <translation>Jeden zweiten Streifen wenden?</translation>
    </message>
    <message>
        <source>Width of Leftover Strip =</source>
        <translation>Breite des Reststreifens =</translation>
    </message>
    <message>
        <source>Show Leftover Strip?</source>
        <translation>Reststreifen anzeigen?</translation>
    </message>
    <message>
        <source>Amount wasted from blade =</source>
        <translation>Verlust durch das Sägeblatt =</translation>
    </message>
    <message>
        <source># of strips able to be cut = </source>
        <translation>Anzahl schneidbarer Streifen = </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Thickness</source>
        <extracomment>The name of an undo step (&quot;Undo Thickness&quot;): typing in the Thickness box</extracomment>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of an undo step (&quot;Undo Length&quot;): typing in the Length box</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Schnittfuge</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Streifenbreite</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Jeden zweiten Streifen wenden</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Schwarze Ränder</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Reststreifen anzeigen</translation>
    </message>
    <message>
        <source>Viewing Scale</source>
        <translation>Ansichtsmaßstab</translation>
    </message>
</context>
<context>
    <name>MeasurementConversion</name>
    <message>
        <source>Con&amp;vert Fractions and Millimetres</source>
        <translation>Brüche und Millimeter &amp;umrechnen</translation>
    </message>
    <message>
        <source>Fractions and millimetres can be converted: Tools &gt; Convert Fractions and Millimetres</source>
        <extracomment>Said under a failed box&apos;s cause; the menu item&apos;s name as Tools shows it, without its &quot;&amp;&quot;</extracomment>
        <translation>Brüche und Millimeter lassen sich umrechnen: Werkzeuge &gt; Brüche und Millimeter umrechnen</translation>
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
        <translation>Bitte in jedes Feld eine Zahl eintragen</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <extracomment>A menu of the menu bar; &amp; marks the letter of its access key.</extracomment>
        <translation>&amp;Lamellen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Fit Boards</source>
        <translation>Bretter &amp;einpassen</translation>
    </message>
    <message>
        <source>&amp;Viewing Scale Size</source>
        <translation>&amp;Ansichtsmaßstab</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The name of the toolbar.</extracomment>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>Lamelle &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Last Layer</source>
        <translation>Letzte Lamelle &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Export Edge-Grain Picture...</source>
        <translation>Längsholzbild &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The short text of the toolbar&apos;s export button.</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export E&amp;nd-Grain Picture...</source>
        <translation>&amp;Hirnholzbild exportieren...</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The finished board&apos;s thickness: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The board&apos;s length: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Schnittfuge</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Streifenbreite</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Jeden zweiten Streifen wenden</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Schwarze Ränder</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Reststreifen anzeigen</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Längsholz-Schneidebrett</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Hirnholz-Schneidebrett</translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Materialliste (Breiten)</translation>
    </message>
    <message>
        <source>Final Board</source>
        <extracomment>The heading of the figures of the board after the second glue-up.</extracomment>
        <translation>Endgültiges Brett</translation>
    </message>
    <message>
        <source>Cut List</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Brett-Einstellungen</translation>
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
        <translation>Bitte zuerst Lamellen hinzufügen, dann baue ich Ihr Schneidebrett  :)</translation>
    </message>
    <message>
        <source>Viewing Scale: %1%</source>
        <extracomment>%1 is a percentage figure; the % after it is the percent sign.</extracomment>
        <translation>Ansichtsmaßstab: %1%</translation>
    </message>
</context>
<context>
    <name>OutputController</name>
    <message>
        <source>Continue?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>This will print the entire form to your default printer</source>
        <translation>Damit wird das gesamte Formular auf Ihrem Standarddrucker gedruckt</translation>
    </message>
    <message>
        <source>Print Full-Size Drawing</source>
        <translation>Zeichnung in Originalgröße drucken</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>Das Bild hat in diesem Maßstab keine Pixel, daher gibt es nichts zu exportieren.</translation>
    </message>
</context>
<context>
    <name>PatternController</name>
    <message>
        <source>Strip Layout</source>
        <extracomment>The name of an undo step: Board &gt; Strip Layout... was applied.</extracomment>
        <translation>Streifenanordnung</translation>
    </message>
    <message>
        <source>Second Glue-Up</source>
        <extracomment>The name of an undo step: Board &gt; Second Glue-Up... was applied.</extracomment>
        <translation>Zweite Verleimung</translation>
    </message>
    <message>
        <source>Convert to Millimetres</source>
        <translation>In Millimeter umrechnen</translation>
    </message>
    <message>
        <source>Convert to Inches</source>
        <translation>In Zoll umrechnen</translation>
    </message>
    <message>
        <source>Turn Strip %1</source>
        <extracomment>The name of an undo step: an end-grain strip was turned end for end.</extracomment>
        <translation>Streifen %1 drehen</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>Das Bild hat in diesem Maßstab keine Pixel, daher gibt es nichts zu exportieren.</translation>
    </message>
</context>
<context>
    <name>PatternDialogs</name>
    <message>
        <source>None</source>
        <extracomment>The slide of the strips: none, every other strip by half (like bricks), each strip a step further.</extracomment>
        <translation>Kein</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Ziegel</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No strip is turned.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>, ... (%1 strips in all)</source>
        <translation>, ... (insgesamt %1 Streifen)</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Die Zeichnung konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The drawing could not be finished.</source>
        <translation>Die Zeichnung konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Edge-grain board</source>
        <translation>Längsholzbrett</translation>
    </message>
    <message>
        <source>End-grain board</source>
        <translation>Hirnholzbrett</translation>
    </message>
    <message>
        <source>Final board</source>
        <translation>Endgültiges Brett</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 Streifen</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 Streifen</translation>
    </message>
    <message>
        <source>No length can be suggested: the end-grain length wanted is too large.</source>
        <translation>Es lässt sich keine Länge vorschlagen: Die gewünschte Hirnholzlänge ist zu groß.</translation>
    </message>
    <message>
        <source>No length can be suggested: the kerf and the ripping thickness need to add up to more than 0.</source>
        <translation>Es lässt sich keine Länge vorschlagen: Schnittfuge und Streifenbreite müssen zusammen mehr als 0 ergeben.</translation>
    </message>
    <message>
        <source>The %1 panel fits the %2 planer.</source>
        <extracomment>%1 and %2 are widths with their unit, as &quot;8.75 in&quot;</extracomment>
        <translation>Die %1 breite Platte passt durch den Dickenhobel (%2 Hobelbreite).</translation>
    </message>
    <message>
        <source>Glue up in %1 panels: layers %2 and %3; plane each, then join them.</source>
        <extracomment>%2 and %3 are panels as &quot;1-3 (6 in)&quot;: their layers and their width</extracomment>
        <translation>In %1 Platten verleimen: Lamellen %2 und %3; jede hobeln, dann zusammenfügen.</translation>
    </message>
    <message>
        <source>Layer %1 (%2) is wider than the %3 planer.</source>
        <translation>Lamelle %1 (%2) ist breiter als der Dickenhobel (%3 Hobelbreite).</translation>
    </message>
    <message>
        <source>The split needs every width above 0.</source>
        <translation>Die Aufteilung braucht jede Breite über 0.</translation>
    </message>
    <message>
        <source>There are no layers to plane.</source>
        <translation>Es gibt keine Lamellen zum Hobeln.</translation>
    </message>
    <message>
        <source>The split needs a planer width above 0.</source>
        <translation>Die Aufteilung braucht eine Hobelbreite über 0.</translation>
    </message>
    <message>
        <source>No length can be suggested: the thickness needs to be above 0.</source>
        <translation>Es lässt sich keine Länge vorschlagen: Die Dicke muss über 0 liegen.</translation>
    </message>
    <message>
        <source>For an end-grain board at least %1 long: %2 from a panel at least %3 long.</source>
        <extracomment>%2 is the count of strips, as &quot;12 strips&quot;</extracomment>
        <translation>Für ein mindestens %1 langes Hirnholzbrett: %2 aus einer mindestens %3 langen Platte.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; an odd number of strips makes the board the same from both ends.</source>
        <translation>Mit Wenden ergeben %1 Streifen zwei verschiedene Enden; eine ungerade Streifenzahl macht das Brett von beiden Enden gleich.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; %2 (length %3) or %4 (length %5) make the board the same from both ends.</source>
        <extracomment>%2 and %4 are counts of strips, as &quot;11 strips&quot;</extracomment>
        <translation>Mit Wenden ergeben %1 Streifen zwei verschiedene Enden; %2 (Länge %3) oder %4 (Länge %5) machen das Brett von beiden Enden gleich.</translation>
    </message>
    <message>
        <source>The board is the same from both sides.</source>
        <translation>Das Brett ist von beiden Seiten gleich.</translation>
    </message>
    <message>
        <source>Layer %1 (%2, %3) faces layer %4 (%5, %6): the board is not the same from both sides.</source>
        <extracomment>%2 and %5 are species, %3 and %6 widths</extracomment>
        <translation>Lamelle %1 (%2, %3) liegt gegenüber Lamelle %4 (%5, %6): Das Brett ist nicht von beiden Seiten gleich.</translation>
    </message>
    <message>
        <source>Flattening takes %1 off: set the fence to the finished thickness wanted plus %1.</source>
        <translation>Das Planschleifen nimmt %1 ab: den Anschlag auf die gewünschte Enddicke plus %1 einstellen.</translation>
    </message>
</context>
<context>
    <name>PlanController</name>
    <message>
        <source>End-grain length &amp;wanted:</source>
        <translation>Gewünschte Hirnholz&amp;länge:</translation>
    </message>
    <message>
        <source>&amp;Use This Length</source>
        <translation>Diese Länge &amp;übernehmen</translation>
    </message>
    <message>
        <source>Use This Length</source>
        <extracomment>The name of an undo step: the length the plan suggests was taken.</extracomment>
        <translation>Diese Länge übernehmen</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>Es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so nothing was printed. Check it in the system&apos;s printer settings.</source>
        <translation>Der Drucker „%1“ ist angehalten oder meldet einen Fehler, daher wurde nichts gedruckt. Prüfen Sie ihn in den Druckereinstellungen des Systems.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>Der Druck auf „%1“ konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>Der Druck auf „%1“ ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Es gibt keinen Standarddrucker. Wählen Sie einen in den Druckereinstellungen des Systems und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>Drucken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>Der Druck auf „%1“ konnte nicht gestartet werden: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system could not write it.</source>
        <translation>Der Druck auf „%1“ konnte nicht gestartet werden: Das Drucksystem konnte ihn nicht schreiben.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the printer reports an error.</source>
        <translation>Der Druck auf „%1“ konnte nicht gestartet werden: Der Drucker meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system did not accept the job.</source>
        <translation>Der Druck auf „%1“ konnte nicht gestartet werden: Das Drucksystem hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>Der Druck auf „%1“ ist fehlgeschlagen: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system could not write it.</source>
        <translation>Der Druck auf „%1“ ist fehlgeschlagen: Das Drucksystem konnte ihn nicht schreiben.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the printer reports an error.</source>
        <translation>Der Druck auf „%1“ ist fehlgeschlagen: Der Drucker meldet einen Fehler.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system did not accept the job.</source>
        <translation>Der Druck auf „%1“ ist fehlgeschlagen: Das Drucksystem hat den Auftrag nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>&amp;Recover</source>
        <extracomment>The button that opens the unsaved design kept when the program last ended unexpectedly</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>&amp;Clear</source>
        <extracomment>File &gt; Open Recent &gt; Clear: empties the list of recent designs</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The recovery folder %1 is a symbolic link: unsaved designs will not be kept for recovery.</source>
        <translation>Der Wiederherstellungsordner %1 ist ein symbolischer Link: Nicht gespeicherte Entwürfe werden nicht zur Wiederherstellung aufbewahrt.</translation>
    </message>
    <message>
        <source>The recovery folder %1 belongs to another user: unsaved designs will not be kept for recovery.</source>
        <translation>Der Wiederherstellungsordner %1 gehört einem anderen Benutzer: Nicht gespeicherte Entwürfe werden nicht zur Wiederherstellung aufbewahrt.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read, and is kept to be tried again at the next start: %2</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden und wird für einen neuen Versuch beim nächsten Start aufbewahrt: %2</translation>
    </message>
</context>
<context>
    <name>RepeatLayersDialog</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Lamellen wiederholen</translation>
    </message>
    <message>
        <source>&amp;From row:</source>
        <translation>&amp;Von Zeile:</translation>
    </message>
    <message>
        <source>&amp;To row:</source>
        <translation>&amp;Bis Zeile:</translation>
    </message>
    <message>
        <source>&amp;Times more:</source>
        <translation>&amp;Weitere Male:</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the design&apos;s own file.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: Es ist die eigene Datei des Entwurfs.</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The folder %1 cannot take a new file (%2); saving writes the new file beside the old one and then renames it</source>
        <translation>Der Ordner %1 kann keine neue Datei aufnehmen (%2); beim Speichern wird die neue Datei neben die alte geschrieben und dann umbenannt</translation>
    </message>
    <message>
        <source>There is not enough memory to make its content.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um den Inhalt zu erstellen.</translation>
    </message>
</context>
<context>
    <name>SecondGlueUpDialog</name>
    <message>
        <source>Second Glue-Up</source>
        <translation>Zweite Verleimung</translation>
    </message>
    <message>
        <source>&amp;Glue Up a Second Time</source>
        <translation>Ein zweites Mal &amp;verleimen</translation>
    </message>
    <message>
        <source>Second &amp;Ripping Thickness:</source>
        <translation>Zweite &amp;Streifenbreite:</translation>
    </message>
    <message>
        <source>&amp;Turn Every Other Strip</source>
        <translation>Jeden zweiten Streifen &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>Vers&amp;atz:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Maß:</translation>
    </message>
</context>
<context>
    <name>SetAllWidthsDialog</name>
    <message>
        <source>Set All Widths</source>
        <translation>Alle Breiten festlegen</translation>
    </message>
    <message>
        <source>&amp;Width of every layer:</source>
        <translation>&amp;Breite jeder Lamelle:</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not a regular file: it is neither read nor written, and the settings are the defaults.</source>
        <translation>Die Einstellungsdatei %1 ist keine normale Datei: Sie wird weder gelesen noch geschrieben, und es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB: it is neither read nor written, and the settings are the defaults.</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MB: Sie wird weder gelesen noch geschrieben, und es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings could not be saved. %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. %1</translation>
    </message>
    <message>
        <source>the disk is full or the file size limit is reached</source>
        <translation>der Datenträger ist voll oder die Dateigrößengrenze ist erreicht</translation>
    </message>
    <message>
        <source>the draft could not be read back</source>
        <translation>die Zwischendatei konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>The settings file %1 has the species &quot;%2&quot;: %3 It is left out.</source>
        <translation>Die Einstellungsdatei %1 hat die Holzart „%2“: %3 Sie wird ausgelassen.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is %5 instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong, %5 what is used</extracomment>
        <translation>Die Einstellungsdatei %1 hat %2=&quot;%3&quot;: %4 Stattdessen gilt %5.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is no price instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong</extracomment>
        <translation>Die Einstellungsdatei %1 hat %2=&quot;%3&quot;: %4 Stattdessen gilt kein Preis.</translation>
    </message>
</context>
<context>
    <name>ShopController</name>
    <message>
        <source>Print Shop Sheet</source>
        <translation>Werkstattblatt drucken</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>%1 shop sheet</source>
        <extracomment>The name offered for the exported sheet; %1 is the design&apos;s name.</extracomment>
        <translation>%1 Werkstattblatt</translation>
    </message>
</context>
<context>
    <name>ShopSettings</name>
    <message>
        <source>The thickness allowance</source>
        <translation>Die Dickenzugabe</translation>
    </message>
    <message>
        <source>The length allowance</source>
        <translation>Die Längenzugabe</translation>
    </message>
    <message>
        <source>The waste</source>
        <translation>Der Verschnitt</translation>
    </message>
    <message>
        <source>The planer width</source>
        <translation>Die Hobelbreite</translation>
    </message>
    <message>
        <source>The flattening allowance</source>
        <translation>Die Planzugabe</translation>
    </message>
    <message>
        <source>The edge allowance</source>
        <translation>Die Kantenzugabe</translation>
    </message>
    <message>
        <source>The rip allowance</source>
        <translation>Die Trennzugabe</translation>
    </message>
    <message>
        <source>The number of boards to make</source>
        <translation>Die Anzahl der zu bauenden Bretter</translation>
    </message>
    <message>
        <source>The labour hours per board</source>
        <translation>Die Arbeitsstunden je Brett</translation>
    </message>
    <message>
        <source>The hourly rate</source>
        <translation>Der Stundensatz</translation>
    </message>
    <message>
        <source>The finish and supplies per board</source>
        <translation>Der Betrag für Oberfläche und Material je Brett</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>Die Marge</translation>
    </message>
    <message>
        <source>The library setting</source>
        <translation>Die Bibliothekseinstellung</translation>
    </message>
    <message>
        <source>The fractions setting</source>
        <translation>Die Bruch-Einstellung</translation>
    </message>
    <message>
        <source>The fraction denominator</source>
        <translation>Der Bruch-Nenner</translation>
    </message>
    <message>
        <source>The price of %1</source>
        <extracomment>%1 is a species</extracomment>
        <translation>Der Preis von %1</translation>
    </message>
    <message>
        <source>There is no shop setting &quot;%1&quot;.</source>
        <translation>Es gibt keine Werkstatt-Einstellung „%1“.</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1.</source>
        <extracomment>%1 is the setting, as &quot;The library setting&quot;</extracomment>
        <translation>%1 muss 0 oder 1 sein.</translation>
    </message>
    <message>
        <source>%1 must be 16, 32 or 64.</source>
        <extracomment>%1 is the setting, as &quot;The fraction denominator&quot;</extracomment>
        <translation>%1 muss 16, 32 oder 64 sein.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of 1 or more.</source>
        <extracomment>%1 is the setting, as &quot;The number of boards to make&quot;</extracomment>
        <translation>%1 muss eine ganze Zahl von 1 oder mehr sein.</translation>
    </message>
    <message>
        <source>%1 must be a number of 0 or more.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;</extracomment>
        <translation>%1 muss eine Zahl von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>The price per cubic metre of %1</source>
        <translation>Der Preis je Kubikmeter von %1</translation>
    </message>
</context>
<context>
    <name>ShopSettingsDialog</name>
    <message>
        <source>&amp;Thickness allowance (in):</source>
        <translation>&amp;Dickenzugabe (in):</translation>
    </message>
    <message>
        <source>&amp;Length allowance (in):</source>
        <translation>&amp;Längenzugabe (in):</translation>
    </message>
    <message>
        <source>&amp;Waste (%):</source>
        <translation>&amp;Verschnitt (%):</translation>
    </message>
    <message>
        <source>&amp;Planer width (in):</source>
        <translation>&amp;Hobelbreite (in):</translation>
    </message>
    <message>
        <source>&amp;Flattening allowance (in):</source>
        <translation>&amp;Planzugabe (in):</translation>
    </message>
    <message>
        <source>&amp;Edge allowance per board (in):</source>
        <translation>&amp;Kantenzugabe je Brett (in):</translation>
    </message>
    <message>
        <source>R&amp;ip allowance per strip (in):</source>
        <extracomment>The wood lost to ripping each strip from its board (sawing along the grain).</extracomment>
        <translation>&amp;Trennzugabe je Streifen (in):</translation>
    </message>
    <message>
        <source>&amp;Boards to make:</source>
        <translation>Zu bauende &amp;Bretter:</translation>
    </message>
    <message>
        <source>Labour &amp;hours per board:</source>
        <translation>&amp;Arbeitsstunden je Brett:</translation>
    </message>
    <message>
        <source>H&amp;ourly rate:</source>
        <translation>&amp;Stundensatz:</translation>
    </message>
    <message>
        <source>Finish and &amp;supplies per board:</source>
        <translation>&amp;Oberfläche und Material je Brett:</translation>
    </message>
    <message>
        <source>&amp;Margin (%):</source>
        <translation>&amp;Marge (%):</translation>
    </message>
    <message>
        <source>Shop Settings</source>
        <translation>Werkstatt-Einstellungen</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Rohholz</translation>
    </message>
    <message>
        <source>Lumber and price per board</source>
        <translation>Holz und Preis je Brett</translation>
    </message>
    <message>
        <source>Price per board foot (empty for none)</source>
        <translation>Preis je Board Foot (leer: kein Preis)</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The label of a species&apos; price box; %1 is the species&apos; name.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Show inches as &amp;fractions</source>
        <translation>Zollmaße als Brü&amp;che anzeigen</translation>
    </message>
    <message>
        <source>Fractions to the &amp;nearest:</source>
        <translation>Brüche ge&amp;rundet auf:</translation>
    </message>
    <message>
        <source>Price per cubic metre (empty for none)</source>
        <translation>Preis je Kubikmeter (leer: kein Preis)</translation>
    </message>
</context>
<context>
    <name>ShopSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The shop sheet could not be started on this printer or file.</source>
        <translation>Das Werkstattblatt konnte auf diesem Drucker oder in dieser Datei nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Längsholz-Schneidebrett</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Hirnholz-Schneidebrett</translation>
    </message>
    <message>
        <source>Finished thickness = %1</source>
        <translation>Enddicke = %1</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Endgültiges Brett</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Layer #</source>
        <translation>Lamelle Nr.</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Holzart</translation>
    </message>
    <message>
        <source>Buy List</source>
        <translation>Einkaufsliste</translation>
    </message>
    <message>
        <source>Stock allows %1 in on the thickness and %2 in on the length; board feet include %3 % waste.</source>
        <translation>Zugabe beim Rohholz: %1 in auf die Dicke und %2 in auf die Länge; die Board Feet enthalten %3 % Verschnitt.</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>the heading of the board&apos;s checks (glue lines, thin strips...)</extracomment>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Arbeitsschritte</translation>
    </message>
    <message>
        <source>Cutting Diagrams</source>
        <translation>Zuschnittpläne</translation>
    </message>
    <message>
        <source>cost %1</source>
        <translation>Kosten %1</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>kein Preis</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>The shop sheet could not be finished on this printer or file.</source>
        <translation>Das Werkstattblatt konnte auf diesem Drucker oder in dieser Datei nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Width (%1)</source>
        <translation>Breite (%1)</translation>
    </message>
    <message>
        <source>Stock allows %1 mm on the thickness and %2 mm on the length; litres include %3 % waste.</source>
        <translation>Zugabe beim Rohholz: %1 mm auf die Dicke und %2 mm auf die Länge; die Liter enthalten %3 % Verschnitt.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, %5</source>
        <extracomment>%1 the board&apos;s number, %2 its name, %3 where it is from, %4 its volume (&quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;), %5 its cost (&quot;cost 12.50&quot;) or &quot;no price&quot;</extracomment>
        <translation>Brett %1: %2, %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>SpeciesDialog</name>
    <message>
        <source>Species</source>
        <translation>Holzarten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Add Species</source>
        <translation>Holzart hinzufügen</translation>
    </message>
    <message>
        <source>Edit Species</source>
        <translation>Holzart bearbeiten</translation>
    </message>
    <message>
        <source>Remove the species &quot;%1&quot; from your own species?</source>
        <translation>Die Holzart „%1“ aus Ihren eigenen Holzarten entfernen?</translation>
    </message>
</context>
<context>
    <name>SpeciesEditor</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Janka hardness (lbf):</source>
        <translation>&amp;Janka-Härte (lbf):</translation>
    </message>
    <message>
        <source>&amp;Density (kg/m³):</source>
        <translation>&amp;Dichte (kg/m³):</translation>
    </message>
    <message>
        <source>Open &amp;pores</source>
        <translation>Offene &amp;Poren</translation>
    </message>
    <message>
        <source>&amp;Oily</source>
        <translation>Ö&amp;lhaltig</translation>
    </message>
    <message>
        <source>&amp;Irritant</source>
        <translation>&amp;Reizend</translation>
    </message>
    <message>
        <source>No&amp;te:</source>
        <translation>No&amp;tiz:</translation>
    </message>
    <message>
        <source>P&amp;rice per board foot:</source>
        <translation>Preis je &amp;Board Foot:</translation>
    </message>
    <message>
        <source>Colour of the Species</source>
        <translation>Farbe der Holzart</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>Die Janka-Härte „%1“ ist keine Zahl; lassen Sie das Feld leer, wenn sie nicht bekannt ist.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>Die Dichte „%1“ ist keine Zahl; lassen Sie das Feld leer, wenn sie nicht bekannt ist.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>Der Preis „%1“ ist keine Zahl; lassen Sie das Feld leer, wenn er nicht bekannt ist.</translation>
    </message>
</context>
<context>
    <name>SpeciesFactsView</name>
    <message>
        <source>Further Materials (Widths)</source>
        <translation>Weiteres Material (Breiten)</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The table of the board&apos;s checks: the kind of check, the layers it concerns, what it found.</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamellen</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
</context>
<context>
    <name>SpeciesLibrary</name>
    <message>
        <source>Brown when cut, turns purple in light and darker brown with age; dulls blades.</source>
        <translation>Beim Schnitt braun, wird im Licht violett und mit dem Alter dunkler braun; stumpft Sägeblätter ab.</translation>
    </message>
    <message>
        <source>Hard (sugar) maple: the classic board wood, hard and closed-pored.</source>
        <translation>Harter Ahorn (Zuckerahorn): das klassische Holz für Bretter, hart und feinporig.</translation>
    </message>
    <message>
        <source>Black cherry: darkens from pink to reddish brown with light.</source>
        <translation>Amerikanische Kirsche: dunkelt im Licht von rosa zu rötlich braun nach.</translation>
    </message>
    <message>
        <source>Black walnut: a rare sensitizer; its dust is best not breathed.</source>
        <translation>Amerikanischer Nussbaum: löst selten Allergien aus; den Staub besser nicht einatmen.</translation>
    </message>
    <message>
        <source>Genuine (Honduran) mahogany: soft for an end-grain face.</source>
        <translation>Echtes (Honduras-)Mahagoni: weich für eine Hirnholzfläche.</translation>
    </message>
    <message>
        <source>Bright yellow, mellowing with age.</source>
        <translation>Leuchtend gelb, wird mit dem Alter milder.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses, so unlike red oak it holds water out.</source>
        <translation>Seine Poren sind durch Thyllen verschlossen, daher hält es anders als Roteiche Wasser ab.</translation>
    </message>
    <message>
        <source>Heavy and hard; dust may irritate the skin.</source>
        <translation>Schwer und hart; der Staub kann die Haut reizen.</translation>
    </message>
    <message>
        <source>Brazilian cherry: very hard, darkens with light.</source>
        <translation>Brasilianische Kirsche: sehr hart, dunkelt im Licht nach.</translation>
    </message>
    <message>
        <source>Figures of Australian blackwood; boards sold as acacia vary.</source>
        <translation>Werte des australischen Blackwood; als Akazie verkaufte Bretter weichen ab.</translation>
    </message>
    <message>
        <source>White ash: ring-porous, with open pores.</source>
        <translation>Weißesche: ringporig, mit offenen Poren.</translation>
    </message>
    <message>
        <source>A grass, sold as glued-up board; figures vary with the make.</source>
        <translation>Ein Gras, verkauft als verleimte Platte; die Werte hängen vom Hersteller ab.</translation>
    </message>
    <message>
        <source>Very soft: a carving wood, not a cutting face.</source>
        <translation>Sehr weich: ein Schnitzholz, keine Schneidfläche.</translation>
    </message>
    <message>
        <source>American beech: moves much with moisture.</source>
        <translation>Amerikanische Buche: arbeitet stark mit der Feuchtigkeit.</translation>
    </message>
    <message>
        <source>Yellow birch.</source>
        <translation>Gelbbirke.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses; very durable.</source>
        <translation>Seine Poren sind durch Thyllen verschlossen; sehr dauerhaft.</translation>
    </message>
    <message>
        <source>Satine: very hard and heavy; tough on blades.</source>
        <translation>Satine: sehr hart und schwer; hart für Sägeblätter.</translation>
    </message>
    <message>
        <source>Yellow to orange with darker streaks.</source>
        <translation>Gelb bis orange mit dunkleren Streifen.</translation>
    </message>
    <message>
        <source>Oily and a strong sensitizer; wipe it with a solvent before gluing.</source>
        <translation>Ölhaltig und stark allergen; vor dem Verleimen mit einem Lösungsmittel abwischen.</translation>
    </message>
    <message>
        <source>Shagbark hickory: very tough.</source>
        <translation>Shagbark-Hickory: sehr zäh.</translation>
    </message>
    <message>
        <source>Olea europaea: wild figure; dust may irritate.</source>
        <translation>Olea europaea: wilde Maserung; der Staub kann reizen.</translation>
    </message>
    <message>
        <source>Bright yellow that turns brown with age.</source>
        <translation>Leuchtend gelb, wird mit dem Alter braun.</translation>
    </message>
    <message>
        <source>African padauk: orange-red, darkens to brown; its dust stains and irritates.</source>
        <translation>Afrikanisches Padauk: orangerot, dunkelt zu braun nach; sein Staub färbt ab und reizt.</translation>
    </message>
    <message>
        <source>Open pores run through it: a poor end-grain food surface.</source>
        <translation>Offene Poren gehen hindurch: eine schlechte Hirnholzfläche für Lebensmittel.</translation>
    </message>
    <message>
        <source>Interlocked grain that tears out when planed.</source>
        <translation>Wechseldrehwuchs, der beim Hobeln ausreißt.</translation>
    </message>
    <message>
        <source>Red maple: softer than hard maple.</source>
        <translation>Rotahorn: weicher als harter Ahorn.</translation>
    </message>
    <message>
        <source>Oily and full of silica; wipe it with a solvent before gluing.</source>
        <translation>Ölhaltig und voller Kieselsäure; vor dem Verleimen mit einem Lösungsmittel abwischen.</translation>
    </message>
    <message>
        <source>Splinters easily; its splinters fester.</source>
        <translation>Splittert leicht; die Splitter entzünden sich.</translation>
    </message>
    <message>
        <source>Striped; open pores and interlocked grain.</source>
        <translation>Gestreift; offene Poren und Wechseldrehwuchs.</translation>
    </message>
    <message>
        <source>A species has no name.</source>
        <translation>Eine Holzart hat keinen Namen.</translation>
    </message>
    <message>
        <source>The species &quot;%1&quot; has no colour.</source>
        <translation>Die Holzart „%1“ hat keine Farbe.</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of the species &quot;%2&quot; is not six hex digits (RRGGBB).</source>
        <translation>Die Farbe „%1“ der Holzart „%2“ besteht nicht aus sechs Hex-Ziffern (RRGGBB).</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>Die Janka-Härte „%1“ der Holzart „%2“ ist keine Zahl von 0 oder mehr.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>Die Dichte „%1“ der Holzart „%2“ ist keine Zahl von 0 oder mehr.</translation>
    </message>
    <message>
        <source>The open pores option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>Die Option „offene Poren“ „%1“ der Holzart „%2“ ist nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>The oily option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>Die Option „ölhaltig“ „%1“ der Holzart „%2“ ist nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>The irritant option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>Die Option „reizend“ „%1“ der Holzart „%2“ ist nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of the species &quot;%2&quot; is not a number from 0 to 1000000.</source>
        <translation>Der Preis „%1“ der Holzart „%2“ ist keine Zahl von 0 bis 1000000.</translation>
    </message>
    <message>
        <source>A species needs a name.</source>
        <translation>Eine Holzart braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>Der Name „%1“ beginnt oder endet mit einem Leerzeichen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>Der Name „%1“ enthält ein Zeichen (` | oder einen Zeilenumbruch), das eine Entwurfsdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a species of the library.</source>
        <translation>„%1“ ist der Name einer Holzart der Bibliothek.</translation>
    </message>
    <message>
        <source>The Janka hardness must be a number from 0 to 100000.</source>
        <translation>Die Janka-Härte muss eine Zahl von 0 bis 100000 sein.</translation>
    </message>
    <message>
        <source>The density must be a number from 0 to 100000.</source>
        <translation>Die Dichte muss eine Zahl von 0 bis 100000 sein.</translation>
    </message>
    <message>
        <source>The price must be a number from 0 to 1000000.</source>
        <translation>Der Preis muss eine Zahl von 0 bis 1000000 sein.</translation>
    </message>
    <message>
        <source>The colour is not a colour.</source>
        <translation>Die Farbe ist keine Farbe.</translation>
    </message>
    <message>
        <source>The note holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>Die Notiz enthält ein Zeichen (` | oder einen Zeilenumbruch), das eine Entwurfsdatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>There is a species &quot;%1&quot; already.</source>
        <translation>Es gibt bereits eine Holzart „%1“.</translation>
    </message>
    <message>
        <source>There is no species &quot;%1&quot; of your own.</source>
        <translation>Es gibt keine eigene Holzart „%1“.</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yours</source>
        <extracomment>Whose species a row is: the user&apos;s own, or one of the library&apos;s.</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Janka (lbf)</source>
        <translation>Janka (lbf)</translation>
    </message>
    <message>
        <source>Density (kg/m³)</source>
        <translation>Dichte (kg/m³)</translation>
    </message>
    <message>
        <source>Open pores</source>
        <translation>Offene Poren</translation>
    </message>
    <message>
        <source>Oily</source>
        <translation>Ölhaltig</translation>
    </message>
    <message>
        <source>Irritant</source>
        <translation>Reizend</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Price per board foot</source>
        <translation>Preis je Board Foot</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Herkunft</translation>
    </message>
</context>
<context>
    <name>StripLayoutDialog</name>
    <message>
        <source>Strip Layout</source>
        <translation>Streifenanordnung</translation>
    </message>
    <message>
        <source>Turned strips:</source>
        <translation>Gedrehte Streifen:</translation>
    </message>
    <message>
        <source>&amp;Clear Turned Strips</source>
        <translation>Gedrehte Streifen &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>Vers&amp;atz:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Maß:</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
</context>
<context>
    <name>UndoLimitController</name>
    <message>
        <source>A new limit applies from the next New or Open.
Steps kept for Undo (0 keeps every step):</source>
        <translation>Eine neue Grenze gilt ab dem nächsten „Neu“ oder „Öffnen“.
Für Rückgängig aufbewahrte Schritte (0 bewahrt jeden Schritt):</translation>
    </message>
    <message>
        <source>Steps kept for Undo (0 keeps every step):</source>
        <translation>Für Rückgängig aufbewahrte Schritte (0 bewahrt jeden Schritt):</translation>
    </message>
    <message>
        <source>Undo Limit</source>
        <translation>Grenze für Rückgängig</translation>
    </message>
    <message>
        <source>The undo limit must be a whole number of steps, 0 or more: &quot;%1&quot; is not.</source>
        <translation>Die Grenze für Rückgängig muss eine ganze Zahl von Schritten sein, 0 oder mehr: „%1“ ist es nicht.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Measurements in</source>
        <translation>Maße in</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Millimeter</translation>
    </message>
    <message>
        <source>Millimetres to inches</source>
        <translation>Millimeter in Zoll</translation>
    </message>
    <message>
        <source>Nearest 1/&amp;64 in</source>
        <translation>Auf 1/&amp;64 in genau</translation>
    </message>
    <message>
        <source>&amp;4 decimals</source>
        <translation>&amp;4 Dezimalstellen</translation>
    </message>
</context>
<context>
    <name>View3dController</name>
    <message>
        <source>PNG files (%1)</source>
        <translation>PNG-Dateien (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the picture.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um das Bild zu zeichnen.</translation>
    </message>
</context>
<context>
    <name>View3dWindow</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Turns the board back to the view it opened with</extracomment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>New Metric &amp;Design</source>
        <translation>Neuer &amp;metrischer Entwurf</translation>
    </message>
    <message>
        <source>New from Te&amp;mplate...</source>
        <translation>Neu aus &amp;Vorlage...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print &amp;Full-Size Drawing...</source>
        <translation>Zeichnung in &amp;Originalgröße drucken...</translation>
    </message>
    <message>
        <source>Print S&amp;hop Sheet...</source>
        <translation>&amp;Werkstattblatt drucken...</translation>
    </message>
    <message>
        <source>Expor&amp;t Shop Sheet as PDF...</source>
        <translation>Werkstattblatt als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo &amp;Limit...</source>
        <translation>&amp;Grenze für Rückgängig...</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Lamellen</translation>
    </message>
    <message>
        <source>&amp;Repeat Layers...</source>
        <translation>Lamellen &amp;wiederholen...</translation>
    </message>
    <message>
        <source>&amp;Mirror Layers</source>
        <translation>Lamellen &amp;spiegeln</translation>
    </message>
    <message>
        <source>Re&amp;verse Layers</source>
        <translation>Lamellen umkeh&amp;ren</translation>
    </message>
    <message>
        <source>Set All &amp;Widths...</source>
        <translation>Alle &amp;Breiten festlegen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>View &gt; Layout: the window as it has always looked</extracomment>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>View &gt; Layout: the window with a toolbar, docks and a layer table</extracomment>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>&amp;Wood Look</source>
        <translation>&amp;Holzoptik</translation>
    </message>
    <message>
        <source>&amp;Oiled Finish</source>
        <translation>&amp;Geölte Oberfläche</translation>
    </message>
    <message>
        <source>Fit Boards to &amp;Window</source>
        <translation>Bretter ans &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>The menu of the finished cutting board</extracomment>
        <translation>B&amp;rett</translation>
    </message>
    <message>
        <source>&amp;Strip Layout...</source>
        <translation>&amp;Streifenanordnung...</translation>
    </message>
    <message>
        <source>Second &amp;Glue-Up...</source>
        <translation>&amp;Zweite Verleimung...</translation>
    </message>
    <message>
        <source>&amp;Final Board</source>
        <translation>&amp;Endgültiges Brett</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>&amp;3D-Ansicht</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>E&amp;inheiten...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Cut List...</source>
        <translation>&amp;Zuschnittliste...</translation>
    </message>
    <message>
        <source>&amp;Shop Settings...</source>
        <translation>&amp;Werkstatt-Einstellungen...</translation>
    </message>
    <message>
        <source>L&amp;umber...</source>
        <extracomment>Tools &gt; Lumber...: the boards of rough lumber the user has in stock</extracomment>
        <translation>&amp;Holzliste...</translation>
    </message>
    <message>
        <source>S&amp;pecies...</source>
        <translation>Holz&amp;arten...</translation>
    </message>
    <message>
        <source>Offer the whole species &amp;library</source>
        <translation>Ganze Holzarten-&amp;Bibliothek anbieten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
</context>
</TS>
