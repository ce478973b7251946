<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Version 1.0  (January 12, 2008)</source>
        <translation>Version 1.0  (12 janvier 2008)</translation>
    </message>
    <message>
        <source>- First release</source>
        <translation>- Première version</translation>
    </message>
    <message>
        <source>Version 1.1  (February 3, 2008)</source>
        <translation>Version 1.1  (3 février 2008)</translation>
    </message>
    <message>
        <source>- Designs can be saved and opened</source>
        <translation>- Les projets peuvent être enregistrés et ouverts</translation>
    </message>
    <message>
        <source>- Fixed a redrawing problem</source>
        <translation>- Correction d&apos;un problème de réaffichage</translation>
    </message>
    <message>
        <source>Version 1.2  (March 22, 2008)</source>
        <translation>Version 1.2  (22 mars 2008)</translation>
    </message>
    <message>
        <source>- Added a simple Print command</source>
        <translation>- Ajout d&apos;une commande Imprimer simple</translation>
    </message>
    <message>
        <source>- Export a board picture to a file</source>
        <translation>- Export de l&apos;image d&apos;une planche dans un fichier</translation>
    </message>
    <message>
        <source>Version 1.2.1  (April 5, 2008)</source>
        <translation>Version 1.2.1  (5 avril 2008)</translation>
    </message>
    <message>
        <source>- New sizes and places for the board pictures</source>
        <translation>- Nouvelles tailles et nouvelles places pour les images des planches</translation>
    </message>
    <message>
        <source>- Fixes to printing</source>
        <translation>- Corrections de l&apos;impression</translation>
    </message>
    <message>
        <source>Version 1.2.2  (May 17, 2008)</source>
        <translation>Version 1.2.2  (17 mai 2008)</translation>
    </message>
    <message>
        <source>- White background while printing, to save ink</source>
        <translation>- Fond blanc à l&apos;impression, pour économiser l&apos;encre</translation>
    </message>
    <message>
        <source>- Added the &quot;Show Leftover Strip?&quot; check box</source>
        <translation>- Ajout de la case à cocher «&#xa0;Afficher la bande restante&#xa0;?&#xa0;»</translation>
    </message>
    <message>
        <source>- Fixes to redrawing the boards</source>
        <translation>- Corrections du réaffichage des planches</translation>
    </message>
    <message>
        <source>Version 1.3  (August 9, 2008)</source>
        <translation>Version 1.3  (9 août 2008)</translation>
    </message>
    <message>
        <source>- Scroll bars when the window is resized</source>
        <translation>- Barres de défilement quand la fenêtre est redimensionnée</translation>
    </message>
    <message>
        <source>- Insert and delete layers anywhere in the list</source>
        <translation>- Insertion et suppression de lamelles n&apos;importe où dans la liste</translation>
    </message>
    <message>
        <source>- Reorder layers by dragging the double arrow</source>
        <translation>- Réorganisation des lamelles en faisant glisser la double flèche</translation>
    </message>
    <message>
        <source>- At most 200 layers</source>
        <translation>- 200 lamelles au plus</translation>
    </message>
    <message>
        <source>- Fixed New</source>
        <translation>- Correction de Nouveau</translation>
    </message>
    <message>
        <source>- The boards refresh after any change</source>
        <translation>- Les planches se mettent à jour après chaque modification</translation>
    </message>
    <message>
        <source>- The Enter key works in every box</source>
        <translation>- La touche Entrée fonctionne dans chaque case</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Released August 9, 2008</source>
        <translation>Publié le 9 août 2008</translation>
    </message>
    <message>
        <source>This program is free to distribute.</source>
        <translation>Ce programme peut être distribué librement.</translation>
    </message>
    <message>
        <source>Pass it on to anyone who glues up boards.</source>
        <translation>Transmettez-le à tous ceux qui collent des planches.</translation>
    </message>
    <message>
        <source>THANKS!!!   :)</source>
        <translation>MERCI&#xa0;!!!  &#xa0;:)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Revision History</source>
        <translation>Historique des versions</translation>
    </message>
</context>
<context>
    <name>Board3d</name>
    <message>
        <source>The design makes no board to show in 3D: it needs layers and at least one whole strip.</source>
        <translation>Le projet ne donne aucune planche à montrer en 3D&#xa0;: il lui faut des lamelles et au moins une bande entière.</translation>
    </message>
</context>
<context>
    <name>BoardCanvas</name>
    <message>
        <source>A picture cannot have a negative width or height.</source>
        <translation>Une image ne peut pas avoir une largeur ou une hauteur négative.</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the board at this scale.</source>
        <translation>La mémoire ne suffit pas pour dessiner la planche à cette échelle.</translation>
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
        <translation>Lamelles %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the layers, as &quot;Layers 1 and 3&quot;; %2 what the check says of them</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is softer than %3 lbf; its end grain scars quickly under a knife.</source>
        <translation>%1 (%2 lbf) est plus tendre que %3 lbf&#xa0;; son bois de bout se marque vite sous le couteau.</translation>
    </message>
    <message>
        <source>%1 (%2 lbf) is more than 40 % harder than its neighbour %3 (%4 lbf); the softer wears away faster and leaves a step.</source>
        <translation>%1 (%2 lbf) est plus de 40&#xa0;% plus dur que son voisin %3 (%4 lbf)&#xa0;; le plus tendre s&apos;use plus vite et laisse une marche.</translation>
    </message>
    <message>
        <source>%1 has open pores; on an end-grain face they soak up water and food, a poor surface for cutting food.</source>
        <translation>%1 a des pores ouverts&#xa0;; sur une face en bois de bout, ils absorbent l&apos;eau et les restes de nourriture&#xa0;: une mauvaise surface pour découper des aliments.</translation>
    </message>
    <message>
        <source>%1 is oily; wipe its glue faces with a solvent such as acetone just before gluing, or the glue may not hold.</source>
        <translation>%1 est gras&#xa0;; essuyez ses faces de collage avec un solvant comme l&apos;acétone juste avant de coller, sinon la colle risque de ne pas tenir.</translation>
    </message>
    <message>
        <source>%1 is a known irritant; wear a dust mask and gloves when cutting and sanding it.</source>
        <translation>%1 est un irritant connu&#xa0;; portez un masque anti-poussière et des gants pour le scier et le poncer.</translation>
    </message>
    <message>
        <source>%1 (%2 kg/m3) is more than 35 % denser than its neighbour %3 (%4 kg/m3); they move differently with the seasons and can crack the glue line.</source>
        <translation>%1 (%2 kg/m3) est plus de 35&#xa0;% plus dense que son voisin %3 (%4 kg/m3)&#xa0;; ils ne travaillent pas de la même façon au fil des saisons et peuvent fendre le joint de colle.</translation>
    </message>
    <message>
        <source>hardness</source>
        <extracomment>The kind of a board check, in a table of the checks</extracomment>
        <translation>dureté</translation>
    </message>
    <message>
        <source>wear</source>
        <translation>usure</translation>
    </message>
    <message>
        <source>pores</source>
        <translation>pores</translation>
    </message>
    <message>
        <source>oily</source>
        <translation>gras</translation>
    </message>
    <message>
        <source>irritant</source>
        <translation>irritant</translation>
    </message>
    <message>
        <source>movement</source>
        <translation>mouvement</translation>
    </message>
</context>
<context>
    <name>BoardPattern</name>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the final board of a second glue-up</extracomment>
        <translation>Longueur = %1</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the final board of a second glue-up</extracomment>
        <translation>Largeur = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the final board: the ripping thickness</extracomment>
        <translation>Épaisseur = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>Nombre de bandes possibles = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Perte due à la lame = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Largeur de la bande restante = %1</translation>
    </message>
</context>
<context>
    <name>BoardSize</name>
    <message>
        <source>The board is too large to draw at this scale.</source>
        <translation>La planche est trop grande pour être dessinée à cette échelle.</translation>
    </message>
</context>
<context>
    <name>BoardsView</name>
    <message>
        <source>Boards</source>
        <translation>Planches</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Planche à découper en bois de fil</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Planche à découper en bois de bout</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Planche finale</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Veuillez saisir un nombre dans la ou les cases</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board to export.</source>
        <translation>Le projet n&apos;a pas de second collage, il n&apos;a donc pas de planche finale à exporter.</translation>
    </message>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation>La mémoire ne suffit pas pour continuer.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 why the file is not a design</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Lumber</source>
        <extracomment>the heading of the lumber plan after the cut list</extracomment>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Cannot write the help to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Impossible d&apos;écrire l&apos;aide sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write the version to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Impossible d&apos;écrire la version sur la sortie standard&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write the report to standard output: %1.</source>
        <extracomment>%1 is the system&apos;s cause</extracomment>
        <translation>Impossible d&apos;écrire le rapport sur la sortie standard&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>Print the result texts and the materials list of the design in &lt;file&gt;.</source>
        <translation>Affiche les textes de résultat et la liste des matériaux du projet &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Write the edge-grain picture of FILE to &lt;out&gt;: PNG, SVG or PDF by the name&apos;s extension, otherwise JPEG.</source>
        <extracomment>the option names (--export-edge), FILE and &lt;out&gt; stay as they are</extracomment>
        <translation>Écrit l&apos;image bois de fil de FILE dans &lt;out&gt;&#xa0;: PNG, SVG ou PDF selon l&apos;extension du nom, sinon JPEG.</translation>
    </message>
    <message>
        <source>Write the end-grain picture of FILE to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>Écrit l&apos;image bois de bout de FILE dans &lt;out&gt;, au format choisi selon l&apos;extension du nom comme pour --export-edge.</translation>
    </message>
    <message>
        <source>Write the final board of FILE&apos;s second glue-up to &lt;out&gt;, chosen by the name&apos;s extension as for --export-edge.</source>
        <translation>Écrit la planche finale du second collage de FILE dans &lt;out&gt;, au format choisi selon l&apos;extension du nom comme pour --export-edge.</translation>
    </message>
    <message>
        <source>Show the leftover strip in the exported end-grain picture.</source>
        <translation>Affiche la bande restante dans l&apos;image bois de bout exportée.</translation>
    </message>
    <message>
        <source>Write a PNG picture of FILE&apos;s finished board in 3D to &lt;out&gt;.</source>
        <translation>Écrit une image PNG en 3D de la planche finie de FILE dans &lt;out&gt;.</translation>
    </message>
    <message>
        <source>The look of the exported JPEG and PNG pictures: flat (the default), wood or oiled; --export-3d draws wood unless told otherwise.</source>
        <translation>L&apos;aspect des images JPEG et PNG exportées&#xa0;: flat (uni, par défaut), wood (bois) ou oiled (huilé)&#xa0;; --export-3d dessine wood sauf indication contraire.</translation>
    </message>
    <message>
        <source>Write the shop sheet of FILE as a PDF to &lt;out&gt;.</source>
        <translation>Écrit la fiche d&apos;atelier de FILE en PDF dans &lt;out&gt;.</translation>
    </message>
    <message>
        <source>Write a full-size drawing of FILE&apos;s boards as a PDF to &lt;out&gt;, over as many pages as they need.</source>
        <translation>Écrit un dessin grandeur nature des planches de FILE en PDF dans &lt;out&gt;, sur autant de pages qu&apos;il en faut.</translation>
    </message>
    <message>
        <source>The drawing&apos;s page size: letter, legal, tabloid, a3, a4 or a5 (by default Letter where inches are the rule, A4 elsewhere).</source>
        <translation>Le format de page du dessin&#xa0;: letter, legal, tabloid, a3, a4 ou a5 (par défaut Letter là où l&apos;on mesure en pouces, A4 ailleurs).</translation>
    </message>
    <message>
        <source>Print the buy list, the cut steps and the plan of the design in &lt;file&gt;.</source>
        <translation>Affiche la liste d&apos;achat, les étapes de coupe et le plan du projet &lt;file&gt;.</translation>
    </message>
    <message>
        <source>The form of the cut list: text (the default), csv or json.</source>
        <translation>La forme de la fiche de débit&#xa0;: text (texte, par défaut), csv ou json.</translation>
    </message>
    <message>
        <source>Plan the cut list&apos;s strips onto the boards of the lumber list &lt;csv&gt; (with --cut-list in text or json).</source>
        <translation>Répartit les bandes de la fiche de débit sur les planches de la liste des bois &lt;csv&gt; (avec --cut-list en text ou json).</translation>
    </message>
    <message>
        <source>Open the classic or the modern window for this run instead of the one the settings hold.</source>
        <translation>Ouvre la fenêtre classique ou moderne pour cette exécution au lieu de celle des réglages.</translation>
    </message>
    <message>
        <source>Plans glued-up end-grain cutting boards.</source>
        <translation>Conçoit des planches à découper collées en bois de bout.</translation>
    </message>
    <message>
        <source>A design file (.lmt) to open or export.</source>
        <translation>Un fichier de projet (.lmt) à ouvrir ou à exporter.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>Give at most one design file.</source>
        <translation>Indiquez au plus un fichier de projet.</translation>
    </message>
    <message>
        <source>--report takes its design file and no other option or file.</source>
        <translation>--report prend son fichier de projet et aucune autre option ni aucun autre fichier.</translation>
    </message>
    <message>
        <source>--export-edge and --export-end need the design FILE to export.</source>
        <translation>--export-edge et --export-end demandent le fichier de projet FILE à exporter.</translation>
    </message>
    <message>
        <source>--export-3d needs the design FILE to export.</source>
        <translation>--export-3d demande le fichier de projet FILE à exporter.</translation>
    </message>
    <message>
        <source>--export-final needs the design FILE to export.</source>
        <translation>--export-final demande le fichier de projet FILE à exporter.</translation>
    </message>
    <message>
        <source>--look goes with --export-edge, --export-end, --export-final or --export-3d.</source>
        <translation>--look va avec --export-edge, --export-end, --export-final ou --export-3d.</translation>
    </message>
    <message>
        <source>--look is flat, wood or oiled, not &quot;%1&quot;.</source>
        <translation>--look vaut flat, wood ou oiled, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--look %1 draws pixels: give --%2 a PNG or JPEG name, not &quot;%3&quot;.</source>
        <translation>--look %1 dessine des pixels&#xa0;: donnez à --%2 un nom PNG ou JPEG, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>--export-3d writes a PNG: &quot;%1&quot; does not end in .png.</source>
        <translation>--export-3d écrit un PNG&#xa0;: «&#xa0;%1&#xa0;» ne se termine pas par .png.</translation>
    </message>
    <message>
        <source>--show-strip goes with --export-end.</source>
        <translation>--show-strip va avec --export-end.</translation>
    </message>
    <message>
        <source>--%1 would write over the design file %2.</source>
        <translation>--%1 écraserait le fichier de projet %2.</translation>
    </message>
    <message>
        <source>--%1 and --%2 name the same file.</source>
        <translation>--%1 et --%2 désignent le même fichier.</translation>
    </message>
    <message>
        <source>--cut-list takes its design file and no other option or file but --format, --setting and --target-length.</source>
        <translation>--cut-list prend son fichier de projet et aucune autre option ni aucun autre fichier, sauf --format, --setting et --target-length.</translation>
    </message>
    <message>
        <source>--format goes with --cut-list.</source>
        <translation>--format va avec --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with --cut-list.</source>
        <translation>--lumber va avec --cut-list.</translation>
    </message>
    <message>
        <source>--lumber goes with the text or json cut list, not csv.</source>
        <translation>--lumber va avec la fiche de débit text ou json, pas csv.</translation>
    </message>
    <message>
        <source>--setting goes with --cut-list or --export-sheet.</source>
        <translation>--setting va avec --cut-list ou --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with --cut-list or --export-sheet.</source>
        <translation>--target-length va avec --cut-list ou --export-sheet.</translation>
    </message>
    <message>
        <source>--target-length goes with the text or json cut list, not csv.</source>
        <translation>--target-length va avec la fiche de débit text ou json, pas csv.</translation>
    </message>
    <message>
        <source>--target-length takes a number of inches, not &quot;%1&quot;.</source>
        <translation>--target-length prend un nombre de pouces, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--target-length takes a length above 0, not &quot;%1&quot;.</source>
        <translation>--target-length prend une longueur supérieure à 0, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--setting takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--setting prend KEY=VALUE, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--setting goes with --report and the exports only as library=0 or library=1, not &quot;%1&quot;.</source>
        <translation>--setting ne va avec --report et les exports que sous la forme library=0 ou library=1, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--layout goes with the window, not with a report, a cut list or an export.</source>
        <translation>--layout va avec la fenêtre, pas avec un rapport, une fiche de débit ou un export.</translation>
    </message>
    <message>
        <source>--layout is classic or modern, not &quot;%1&quot;.</source>
        <translation>--layout vaut classic ou modern, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--page-size goes with --export-drawing.</source>
        <translation>--page-size va avec --export-drawing.</translation>
    </message>
    <message>
        <source>--export-drawing takes its design FILE and no other option but --page-size and --setting.</source>
        <translation>--export-drawing prend son fichier de projet FILE et aucune autre option que --page-size et --setting.</translation>
    </message>
    <message>
        <source>--export-drawing needs the design FILE to draw.</source>
        <translation>--export-drawing demande le fichier de projet FILE à dessiner.</translation>
    </message>
    <message>
        <source>--export-drawing writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-drawing écrit un PDF&#xa0;: «&#xa0;%1&#xa0;» ne se termine pas par .pdf.</translation>
    </message>
    <message>
        <source>--page-size is letter, legal, tabloid, a3, a4 or a5, not &quot;%1&quot;.</source>
        <translation>--page-size vaut letter, legal, tabloid, a3, a4 ou a5, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--export-sheet takes its design FILE and no other option but --setting and --target-length.</source>
        <translation>--export-sheet prend son fichier de projet FILE et aucune autre option que --setting et --target-length.</translation>
    </message>
    <message>
        <source>--export-sheet needs the design FILE to put on the sheet.</source>
        <translation>--export-sheet demande le fichier de projet FILE à mettre sur la fiche.</translation>
    </message>
    <message>
        <source>--export-sheet writes a PDF: &quot;%1&quot; does not end in .pdf.</source>
        <translation>--export-sheet écrit un PDF&#xa0;: «&#xa0;%1&#xa0;» ne se termine pas par .pdf.</translation>
    </message>
    <message>
        <source>--format is text, csv or json, not &quot;%1&quot;.</source>
        <translation>--format vaut text, csv ou json, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Set a shop setting for this run only: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (per cubic metre, for millimetre designs), fractions (0 or 1: inch figures as fractions), fractiondenominator (16, 32 or 64) or library (0 or 1: offer the whole species library, also with --report and the exports) (repeatable).</source>
        <extracomment>the keys (thicknessallowance, price.SPECIES, ...) and their values stay as they are</extracomment>
        <translation>Définit un réglage de l&apos;atelier pour cette exécution seulement&#xa0;: thicknessallowance, lengthallowance, waste, planerwidth, flattenallowance, edgeallowance, ripallowance, boards, labourhours, hourlyrate, finish, margin, price.SPECIES, pricem3.SPECIES (au mètre cube, pour les projets en millimètres), fractions (0 ou 1&#xa0;: cotes en pouces sous forme de fractions), fractiondenominator (16, 32 ou 64) ou library (0 ou 1&#xa0;: proposer toute la bibliothèque d&apos;essences, aussi avec --report et les exports) (répétable).</translation>
    </message>
    <message>
        <source>Plan an end-grain board at least &lt;inches&gt; long (millimetres for a millimetre design): the strips and the panel length it needs (with --cut-list in text or json, or --export-sheet).</source>
        <translation>Planifie une planche en bois de bout d&apos;au moins &lt;inches&gt; de long (en millimètres pour un projet en millimètres)&#xa0;: les bandes et la longueur de panneau nécessaire (avec --cut-list en text ou json, ou --export-sheet).</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: &quot;1, 2 and 1.5&quot; is &quot;1, 2&quot; and &quot;1.5&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>CutFigures</name>
    <message>
        <source>Width = %1</source>
        <extracomment>The panel&apos;s width, and the end-grain board&apos;s, as the result texts write it</extracomment>
        <translation>Largeur = %1</translation>
    </message>
    <message>
        <source>Length = %1</source>
        <extracomment>The length of the panel before it is crosscut, and of the end-grain board</extracomment>
        <translation>Longueur = %1</translation>
    </message>
    <message>
        <source>Thickness = %1</source>
        <extracomment>The thickness of the panel, and of the end-grain board (the ripping thickness)</extracomment>
        <translation>Épaisseur = %1</translation>
    </message>
    <message>
        <source># of strips able to be cut = %1</source>
        <translation>Nombre de bandes possibles = %1</translation>
    </message>
    <message>
        <source>Amount wasted from blade = %1</source>
        <translation>Perte due à la lame = %1</translation>
    </message>
    <message>
        <source>Width of Leftover Strip = %1</source>
        <translation>Largeur de la bande restante = %1</translation>
    </message>
</context>
<context>
    <name>CutList</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 bande</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 bandes</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Décaler une bande sur deux de %1 dans sa longueur, coller, puis retirer %2 sur les longs chants&#xa0;; la planche en bois de bout mesure %3 de long, %4 de large et %5 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the long edges; the end-grain board is %3 long, %4 wide and %5 thick.</source>
        <translation>Décaler chaque bande de %1 dans sa longueur par rapport à la précédente, coller, puis retirer %2 sur les longs chants&#xa0;; la planche en bois de bout mesure %3 de long, %4 de large et %5 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Slide every other strip %1 along its length, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Décaler une bande sur deux de %1 dans sa longueur, coller, puis retirer %2 aux extrémités&#xa0;; la planche finale mesure %3 de long, %4 de large et %5 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Slide each strip %1 along its length past the one before it, glue, then trim %2 off the ends; the final board is %3 long, %4 wide and %5 thick.</source>
        <translation>Décaler chaque bande de %1 dans sa longueur par rapport à la précédente, coller, puis retirer %2 aux extrémités&#xa0;; la planche finale mesure %3 de long, %4 de large et %5 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Layer %1 alone is panel %2, %3 wide, %4 long and %5 thick.</source>
        <translation>La lamelle %1 forme seule le panneau %2, de %3 de large, %4 de long et %5 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Glue layers %1 to %2 up in order into panel %3, %4 wide, %5 long and %6 thick.</source>
        <translation>Coller dans l&apos;ordre les lamelles %1 à %2 pour former le panneau %3, de %4 de large, %5 de long et %6 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Plane panel %1 to %2 thick.</source>
        <translation>Raboter le panneau %1 à %2 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Join panels 1 to %1 in order into the full panel, %2 wide, %3 long and %4 thick.</source>
        <translation>Assembler dans l&apos;ordre les panneaux 1 à %1 pour former le panneau complet, de %2 de large, %3 de long et %4 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1.</source>
        <translation>Araser les extrémités du panneau à une longueur de %1.</translation>
    </message>
    <message>
        <source>Layer 1 alone is the panel, %1 wide, %2 long and %3 thick.</source>
        <translation>La lamelle 1 forme seule le panneau, de %1 de large, %2 de long et %3 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Glue the layers up in order, 1 to %1, into a panel %2 wide, %3 long and %4 thick.</source>
        <translation>Coller les lamelles dans l&apos;ordre, de 1 à %1, pour former un panneau de %2 de large, %3 de long et %4 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1; layer %2 alone is wider than the %3 planer, so bring the panel to %4 thick by other means.</source>
        <extracomment>%3 is the planer&apos;s width with its unit, as &quot;13 in&quot;</extracomment>
        <translation>Araser les extrémités du panneau à une longueur de %1&#xa0;; la lamelle %2 est à elle seule plus large que la raboteuse de %3, il faut donc amener le panneau à %4 d&apos;épaisseur par d&apos;autres moyens.</translation>
    </message>
    <message>
        <source>Trim the ends of the panel to a length of %1 and plane it to %2 thick.</source>
        <translation>Araser les extrémités du panneau à une longueur de %1 et le raboter à %2 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Rip %1 of %2, %3 wide, from stock %4 thick and %5 long.</source>
        <extracomment>%1 is the count of strips, as &quot;3 strips&quot;; %2 the species</extracomment>
        <translation>Refendre %1 en %2, de %3 de large, dans du bois de %4 d&apos;épaisseur et %5 de long.</translation>
    </message>
    <message>
        <source>Crosscut the panel into %1 %2 thick with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Tronçonner le panneau en %1 de %2 d&apos;épaisseur avec un trait de scie de %3 (%4 perdus par la lame)&#xa0;; la bande restante fait %5 de large.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end; the layers read the same both ways, so for this design it changes nothing.</source>
        <translation>Faire pivoter une bande sur deux bout pour bout&#xa0;; les lamelles se lisent de la même façon dans les deux sens, cela ne change donc rien pour ce projet.</translation>
    </message>
    <message>
        <source>Turn every other strip end for end.</source>
        <translation>Faire pivoter une bande sur deux bout pour bout.</translation>
    </message>
    <message>
        <source>Glue the strips into the end-grain board, %1 long, %2 wide and %3 thick.</source>
        <translation>Coller les bandes pour former la planche en bois de bout, de %1 de long, %2 de large et %3 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Rip the end-grain board again along its length into %1 %2 wide with a kerf of %3 (%4 lost to the blade); the leftover strip is %5 wide.</source>
        <translation>Refendre à nouveau la planche en bois de bout dans sa longueur en %1 de %2 de large avec un trait de scie de %3 (%4 perdus par la lame)&#xa0;; la bande restante fait %5 de large.</translation>
    </message>
    <message>
        <source>Turn every other of these strips end for end.</source>
        <translation>Faire pivoter une de ces bandes sur deux bout pour bout.</translation>
    </message>
    <message>
        <source>Glue the strips into the final board, %1 long, %2 wide and %3 thick.</source>
        <translation>Coller les bandes pour former la planche finale, de %1 de long, %2 de large et %3 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing to a finished thickness of %1.</source>
        <translation>Dresser la planche au ponçage ou à la défonceuse jusqu&apos;à une épaisseur finie de %1.</translation>
    </message>
    <message>
        <source>Flatten the board by sanding or routing: the flattening allowance of %1 leaves nothing of the %2 thick strips.</source>
        <translation>Dresser la planche au ponçage ou à la défonceuse&#xa0;: la surcote de dressage de %1 ne laisse rien des bandes de %2 d&apos;épaisseur.</translation>
    </message>
    <message>
        <source>Counted exactly, the panel gives %1; the window shows %2, as its arithmetic rounds.</source>
        <translation>En comptant exactement, le panneau donne %1&#xa0;; la fenêtre affiche %2, car son calcul arrondit.</translation>
    </message>
    <message>
        <source>Weight: unknown; a species in use has no density.</source>
        <translation>Poids&#xa0;: inconnu&#xa0;; une essence utilisée n&apos;a pas de densité.</translation>
    </message>
    <message>
        <source>Weight: %1 kg (%2 lb)</source>
        <translation>Poids&#xa0;: %1 kg (%2 lb)</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Strips</source>
        <extracomment>The heading of the column of strip counts</extracomment>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Pieds-planche</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the buy list&apos;s totals</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total %1; no price for %2</source>
        <extracomment>%1 is the total cost; %2 the species without a price, as &quot;Cherry and Bubinga&quot;</extracomment>
        <translation>Total %1&#xa0;; pas de prix pour %2</translation>
    </message>
    <message>
        <source>Finished thickness after flattening: %1</source>
        <translation>Épaisseur finie après dressage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Liste d&apos;achat</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>The heading of the board&apos;s checks</extracomment>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>The heading of the cut steps</extracomment>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Plan</source>
        <extracomment>The heading of the plan&apos;s advice</extracomment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Finished board: %1 x %2 x %3 %4 (length x width x thickness)</source>
        <translation>Planche finie&#xa0;: %1 x %2 x %3 %4 (longueur x largeur x épaisseur)</translation>
    </message>
    <message>
        <source>%1 l (%2 m³)</source>
        <translation>%1 l (%2 m³)</translation>
    </message>
    <message>
        <source>Widths (%1)</source>
        <translation>Largeurs (%1)</translation>
    </message>
    <message>
        <source>Stock (thickness x width x length, %1)</source>
        <translation>Bois brut (épaisseur x largeur x longueur, %1)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Cubic metres</source>
        <translation>Mètres cubes</translation>
    </message>
    <message>
        <source>Also turn strip %1 end for end.</source>
        <translation>Faire aussi pivoter la bande %1 bout pour bout.</translation>
    </message>
    <message>
        <source>Turn strip %1 end for end.</source>
        <translation>Faire pivoter la bande %1 bout pour bout.</translation>
    </message>
    <message>
        <source>Also turn strips %1 end for end.</source>
        <extracomment>%1 is the strips&apos; numbers, as &quot;2, 5 and 7&quot;</extracomment>
        <translation>Faire aussi pivoter les bandes %1 bout pour bout.</translation>
    </message>
    <message>
        <source>Turn strips %1 end for end.</source>
        <translation>Faire pivoter les bandes %1 bout pour bout.</translation>
    </message>
</context>
<context>
    <name>CutListWindow</name>
    <message>
        <source>Cut List</source>
        <translation>Fiche de débit</translation>
    </message>
    <message>
        <source>Buy list</source>
        <translation>Liste d&apos;achat</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CuttingDiagram</name>
    <message>
        <source>Offcuts: %1 % of the boards&apos; area</source>
        <extracomment>%1 is a whole percentage</extracomment>
        <translation>Chutes&#xa0;: %1&#xa0;% de la surface des planches</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>no board of its species is listed</source>
        <translation>aucune planche de son essence n&apos;est listée</translation>
    </message>
    <message>
        <source>too thick for every listed board</source>
        <translation>trop épaisse pour toutes les planches listées</translation>
    </message>
    <message>
        <source>too wide for every listed board</source>
        <translation>trop large pour toutes les planches listées</translation>
    </message>
    <message>
        <source>too long for every listed board</source>
        <translation>trop longue pour toutes les planches listées</translation>
    </message>
    <message>
        <source>the listed boards that fit it run out</source>
        <translation>les planches listées qui lui conviennent sont épuisées</translation>
    </message>
    <message>
        <source>too many strips or lumber rows for one plan</source>
        <translation>trop de bandes ou de lignes de bois pour un seul plan</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 strips (layers x boards to make); this one has %2.</source>
        <translation>Un plan de débit prend au plus %1 bandes (lamelles x planches à fabriquer)&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>A lumber plan takes at most %1 lumber rows; this list has %2.</source>
        <translation>Un plan de débit prend au plus %1 lignes de bois&#xa0;; cette liste en a %2.</translation>
    </message>
    <message>
        <source>proven optimal</source>
        <extracomment>How good a lumber plan is: no plan is better</extracomment>
        <translation>optimum prouvé</translation>
    </message>
    <message>
        <source>best found, within %1 % of the bound</source>
        <extracomment>How good a lumber plan is: %1 is the most a better plan could save, in percent</extracomment>
        <translation>meilleur trouvé, à %1&#xa0;% au plus de la borne</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>The file holds more than one %1 record.</source>
        <translation>Le fichier contient plus d&apos;un enregistrement «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file holds more than %1 records that this version does not know.</source>
        <translation>Le fichier contient plus de %1 enregistrements que cette version ne connaît pas.</translation>
    </message>
    <message>
        <source>The file ends within its %1 record.</source>
        <translation>Le fichier se termine au milieu de son enregistrement «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file holds more than %1 species records.</source>
        <translation>Le fichier contient plus de %1 enregistrements d&apos;essence.</translation>
    </message>
    <message>
        <source>The species record &quot;%1&quot; holds more than a name, a colour and seven figures.</source>
        <translation>L&apos;enregistrement d&apos;essence «&#xa0;%1&#xa0;» contient plus qu&apos;un nom, une couleur et sept valeurs.</translation>
    </message>
    <message>
        <source>The file holds a species record without a name.</source>
        <translation>Le fichier contient un enregistrement d&apos;essence sans nom.</translation>
    </message>
    <message>
        <source>The file holds a species record for %1, one of the nine species.</source>
        <translation>Le fichier contient un enregistrement d&apos;essence pour %1, l&apos;une des neuf essences.</translation>
    </message>
    <message>
        <source>The file holds more than one species record for &quot;%1&quot;.</source>
        <translation>Le fichier contient plus d&apos;un enregistrement d&apos;essence pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file&apos;s species record &quot;%1&quot; is faulty. %2</source>
        <translation>L&apos;enregistrement d&apos;essence «&#xa0;%1&#xa0;» du fichier est défectueux. %2</translation>
    </message>
    <message>
        <source>The turns record holds &quot;%1&quot;, which is not a strip number.</source>
        <translation>L&apos;enregistrement des bandes pivotées contient «&#xa0;%1&#xa0;», qui n&apos;est pas un numéro de bande.</translation>
    </message>
    <message>
        <source>The slide record does not hold a kind and an amount.</source>
        <translation>L&apos;enregistrement du décalage ne contient pas un type et une valeur.</translation>
    </message>
    <message>
        <source>The slide record&apos;s kind &quot;%1&quot; is not brick or step.</source>
        <translation>Le type «&#xa0;%1&#xa0;» de l&apos;enregistrement du décalage n&apos;est ni brick ni step.</translation>
    </message>
    <message>
        <source>The second record does not hold a ripping thickness, a turn option, a slide kind and an amount.</source>
        <translation>L&apos;enregistrement du second collage ne contient pas une largeur de coupe des bandes, une option de pivotement, un type de décalage et une valeur.</translation>
    </message>
    <message>
        <source>The second record&apos;s turn option &quot;%1&quot; is not 0 or 1.</source>
        <translation>L&apos;option de pivotement «&#xa0;%1&#xa0;» de l&apos;enregistrement du second collage n&apos;est ni 0 ni 1.</translation>
    </message>
    <message>
        <source>The second record&apos;s slide kind &quot;%1&quot; is not none, brick or step.</source>
        <translation>Le type de décalage «&#xa0;%1&#xa0;» de l&apos;enregistrement du second collage n&apos;est ni none, ni brick, ni step.</translation>
    </message>
    <message>
        <source>This is not a valid Lamellator save file</source>
        <translation>Ce n&apos;est pas un fichier d&apos;enregistrement Lamellator valide</translation>
    </message>
    <message>
        <source>There is not enough memory to read the file.</source>
        <translation>La mémoire ne suffit pas pour lire le fichier.</translation>
    </message>
    <message>
        <source>The file is not open for reading.</source>
        <translation>Le fichier n&apos;est pas ouvert en lecture.</translation>
    </message>
    <message>
        <source>The file is too large to be a Lamellator save file.</source>
        <translation>Le fichier est trop volumineux pour être un fichier d&apos;enregistrement Lamellator.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds nothing but blanks and line ends.</source>
        <translation>Le fichier ne contient que des blancs et des fins de ligne.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 settings.</source>
        <translation>Le fichier ne contient que %1 des %2 réglages.</translation>
    </message>
    <message>
        <source>The viewing scale &quot;%1&quot; is not a number.</source>
        <translation>L&apos;échelle d&apos;affichage «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The viewing scale %1 is outside 0 to %2.</source>
        <translation>L&apos;échelle d&apos;affichage %1 est en dehors de 0 à %2.</translation>
    </message>
    <message>
        <source>The file holds only %1 of the %2 board options.</source>
        <translation>Le fichier ne contient que %1 des %2 options de la planche.</translation>
    </message>
    <message>
        <source>The layer count &quot;%1&quot; is not a number.</source>
        <translation>Le nombre de lamelles «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The layer count %1 is outside -32768 to 32767.</source>
        <translation>Le nombre de lamelles %1 est en dehors de -32768 à 32767.</translation>
    </message>
    <message>
        <source>The file lists %1 for %2.</source>
        <translation>Le fichier donne %1 pour %2.</translation>
    </message>
    <message>
        <source>1 species</source>
        <translation>1 essence</translation>
    </message>
    <message>
        <source>%1 species</source>
        <translation>%1 essences</translation>
    </message>
    <message>
        <source>1 layer</source>
        <translation>1 lamelle</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 lamelles</translation>
    </message>
    <message>
        <source>The file ends within its layer widths.</source>
        <translation>Le fichier se termine au milieu des largeurs des lamelles.</translation>
    </message>
    <message>
        <source>1 width</source>
        <translation>1 largeur</translation>
    </message>
    <message>
        <source>%1 widths</source>
        <translation>%1 largeurs</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2</source>
        <translation>Impossible de lire le fichier %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>le caractère «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a line break (CR)</source>
        <translation>un saut de ligne (CR)</translation>
    </message>
    <message>
        <source>a line break (LF)</source>
        <translation>un saut de ligne (LF)</translation>
    </message>
    <message>
        <source>%1 holds %2, which a Lamellator save file cannot keep.</source>
        <translation>%1 contient %2, qu&apos;un fichier d&apos;enregistrement Lamellator ne peut pas conserver.</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot; (%2)</source>
        <translation>le caractère «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>%1 holds %2, which the Windows-1252 encoding of a Lamellator save file cannot hold.</source>
        <translation>%1 contient %2, que l&apos;encodage Windows-1252 d&apos;un fichier d&apos;enregistrement Lamellator ne peut pas représenter.</translation>
    </message>
    <message>
        <source>There is not enough memory to write the design.</source>
        <translation>La mémoire ne suffit pas pour écrire le projet.</translation>
    </message>
    <message>
        <source>The flip option %1 is not 0, 1 or 2.</source>
        <translation>L&apos;option de retournement %1 n&apos;est pas 0, 1 ou 2.</translation>
    </message>
    <message>
        <source>The border option %1 is not 0, 1 or 2.</source>
        <translation>L&apos;option de bordure %1 n&apos;est pas 0, 1 ou 2.</translation>
    </message>
    <message>
        <source>The design has %1 layers, more than the %2 a Lamellator save file can hold.</source>
        <translation>Le projet a %1 lamelles, plus que les %2 qu&apos;un fichier d&apos;enregistrement Lamellator peut contenir.</translation>
    </message>
    <message>
        <source>The turned strips are not strip numbers in ascending order.</source>
        <translation>Les bandes pivotées ne sont pas des numéros de bande en ordre croissant.</translation>
    </message>
    <message>
        <source>The second glue-up&apos;s turn option %1 is not 0 or 1.</source>
        <translation>L&apos;option de pivotement %1 du second collage n&apos;est ni 0 ni 1.</translation>
    </message>
    <message>
        <source>A record of the design that this version does not know cannot be written back.</source>
        <translation>Un enregistrement du projet que cette version ne connaît pas ne peut pas être réécrit.</translation>
    </message>
    <message>
        <source>The design is too large for a Lamellator save file.</source>
        <translation>Le projet est trop volumineux pour un fichier d&apos;enregistrement Lamellator.</translation>
    </message>
    <message>
        <source>The file is not open for writing.</source>
        <translation>Le fichier n&apos;est pas ouvert en écriture.</translation>
    </message>
    <message>
        <source>The units record does not hold one unit.</source>
        <translation>L&apos;enregistrement des unités ne contient pas une seule unité.</translation>
    </message>
    <message>
        <source>The file&apos;s measurements are in &quot;%1&quot;, a unit this version does not know; it reads inches (in) and millimetres (mm).</source>
        <translation>Les mesures du fichier sont en «&#xa0;%1&#xa0;», une unité que cette version ne connaît pas&#xa0;; elle lit les pouces (in) et les millimètres (mm).</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>The name of a design that has no file yet</extracomment>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The file ends before its settings.</source>
        <translation>Le fichier se termine avant les réglages.</translation>
    </message>
    <message>
        <source>The file ends within its settings.</source>
        <translation>Le fichier se termine au milieu des réglages.</translation>
    </message>
    <message>
        <source>The file ends before its board options.</source>
        <translation>Le fichier se termine avant les options de la planche.</translation>
    </message>
    <message>
        <source>The file ends within its board options.</source>
        <translation>Le fichier se termine au milieu des options de la planche.</translation>
    </message>
    <message>
        <source>The file ends before its layer count.</source>
        <translation>Le fichier se termine avant le nombre de lamelles.</translation>
    </message>
    <message>
        <source>The file ends within its layer count.</source>
        <translation>Le fichier se termine au milieu du nombre de lamelles.</translation>
    </message>
    <message>
        <source>The file ends before its layer species.</source>
        <translation>Le fichier se termine avant les essences des lamelles.</translation>
    </message>
    <message>
        <source>The file ends within its layer species.</source>
        <translation>Le fichier se termine au milieu des essences des lamelles.</translation>
    </message>
    <message>
        <source>The file ends before its layer widths.</source>
        <translation>Le fichier se termine avant les largeurs des lamelles.</translation>
    </message>
    <message>
        <source>The flip option &quot;%1&quot; is not a number.</source>
        <translation>L&apos;option de retournement «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The border option &quot;%1&quot; is not a number.</source>
        <translation>L&apos;option de bordure «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>DesignHistory</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Edit &gt; Undo; &quot;&amp;&quot; marks the access key</extracomment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit &gt; Undo with the name of the step it undoes</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit &gt; Redo with the name of the step it redoes</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Lamellator files (%1)</source>
        <translation>Fichiers Lamellator (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your current design?</source>
        <translation>Voulez-vous vraiment supprimer votre projet actuel&#xa0;?</translation>
    </message>
    <message>
        <source>No design templates were found in:
%1</source>
        <translation>Aucun modèle de projet n&apos;a été trouvé dans&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Cannot find the design &quot;%1&quot;; it has been taken off the recent designs.</source>
        <translation>Le projet «&#xa0;%1&#xa0;» est introuvable&#xa0;; il a été retiré des projets récents.</translation>
    </message>
    <message>
        <source>Please add at least one layer before you can save</source>
        <translation>Veuillez ajouter au moins une lamelle avant d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before starting a new design?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de commencer un nouveau projet&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before opening another design?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant d&apos;ouvrir un autre projet&#xa0;?</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Lamellator did not close properly. Recover the unsaved design &quot;%1&quot; from %2?</source>
        <translation>Lamellator ne s&apos;est pas fermé correctement. Récupérer le projet non enregistré «&#xa0;%1&#xa0;» depuis %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>EditingController</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <extracomment>The name of an undo step: a new wood type chosen or typed for a layer</extracomment>
        <translation>Essence de la lamelle %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <extracomment>The name of an undo step: typing in a layer&apos;s width box</extracomment>
        <translation>Largeur de la lamelle %1</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <source>The edge-grain picture would have a negative width.</source>
        <translation>L&apos;image bois de fil aurait une largeur négative.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative width.</source>
        <translation>L&apos;image bois de bout aurait une largeur négative.</translation>
    </message>
    <message>
        <source>The final picture would have a negative width.</source>
        <translation>L&apos;image finale aurait une largeur négative.</translation>
    </message>
    <message>
        <source>The edge-grain picture would have a negative height.</source>
        <translation>L&apos;image bois de fil aurait une hauteur négative.</translation>
    </message>
    <message>
        <source>The end-grain picture would have a negative height.</source>
        <translation>L&apos;image bois de bout aurait une hauteur négative.</translation>
    </message>
    <message>
        <source>The final picture would have a negative height.</source>
        <translation>L&apos;image finale aurait une hauteur négative.</translation>
    </message>
    <message>
        <source>Width = %1</source>
        <extracomment>The width of the end-grain board, as the result texts write it</extracomment>
        <translation>Largeur = %1</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message>
        <source>The length</source>
        <translation>La longueur</translation>
    </message>
    <message>
        <source>The kerf</source>
        <translation>Le trait de scie</translation>
    </message>
    <message>
        <source>The ripping thickness</source>
        <translation>La largeur de coupe des bandes</translation>
    </message>
    <message>
        <source>The thickness</source>
        <translation>L&apos;épaisseur</translation>
    </message>
    <message>
        <source>The end-grain length wanted</source>
        <translation>La longueur de bois de bout souhaitée</translation>
    </message>
    <message>
        <source>The width of layer %1</source>
        <translation>La largeur de la lamelle %1</translation>
    </message>
    <message>
        <source>The species of layer %1</source>
        <translation>L&apos;essence de la lamelle %1</translation>
    </message>
    <message>
        <source>The shop setting &quot;%1&quot;</source>
        <extracomment>%1 is the setting&apos;s key, as the settings file writes it</extracomment>
        <translation>Le réglage d&apos;atelier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The slide amount</source>
        <translation>La valeur du décalage</translation>
    </message>
    <message>
        <source>The second ripping thickness</source>
        <translation>La seconde largeur de coupe des bandes</translation>
    </message>
    <message>
        <source>The second slide amount</source>
        <translation>La valeur du second décalage</translation>
    </message>
    <message>
        <source>The value</source>
        <translation>La valeur</translation>
    </message>
    <message>
        <source>The panel width is too large to compute.</source>
        <translation>La largeur du panneau est trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>The sum of the kerf and the ripping thickness is too large to compute.</source>
        <translation>La somme du trait de scie et de la largeur de coupe des bandes est trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>The number of strips is too large to compute.</source>
        <translation>Le nombre de bandes est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>The width of the leftover strip is too large to compute.</source>
        <translation>La largeur de la bande restante est trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>The amount wasted from the blade is too large to compute.</source>
        <translation>La perte due à la lame est trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>The length of the end-grain board is too large to compute.</source>
        <translation>La longueur de la planche en bois de bout est trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>A width in the materials list is too large to compute.</source>
        <translation>Une largeur de la liste des matériaux est trop grande pour être calculée.</translation>
    </message>
    <message>
        <source>The board feet of the stock is too large to compute.</source>
        <translation>Le volume du bois brut en pieds-planche est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>The cost of the stock is too large to compute.</source>
        <translation>Le coût du bois brut est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>The number of second strips is too large to compute.</source>
        <translation>Le nombre de bandes du second collage est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>The largest slide is too large to compute.</source>
        <translation>Le plus grand décalage est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <extracomment>%1 is the field, as &quot;The length&quot; or &quot;The width of layer 3&quot;</extracomment>
        <translation>%1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not a number.</source>
        <translation>La largeur «&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The species of layer %1 is not one of the nine species.</source>
        <translation>L&apos;essence de la lamelle %1 n&apos;est pas l&apos;une des neuf essences.</translation>
    </message>
    <message>
        <source>The kerf and the ripping thickness add up to 0.</source>
        <translation>La somme du trait de scie et de la largeur de coupe des bandes vaut 0.</translation>
    </message>
    <message>
        <source>Layer %1 is %2 wide: a strip to rip must be wider than 0.</source>
        <translation>La lamelle %1 fait %2 de large&#xa0;: une bande à refendre doit avoir une largeur supérieure à 0.</translation>
    </message>
    <message>
        <source>The end-grain length wanted must be above 0.</source>
        <translation>La longueur de bois de bout souhaitée doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The width &quot;%1&quot; is not above 0: a strip to rip must be wider than 0.</source>
        <translation>La largeur «&#xa0;%1&#xa0;» n&apos;est pas supérieure à 0&#xa0;: une bande à refendre doit avoir une largeur supérieure à 0.</translation>
    </message>
    <message>
        <source>%1 must be a number above 0.</source>
        <extracomment>%1 is the setting, as &quot;The planer width&quot;</extracomment>
        <translation>%1 doit être un nombre supérieur à 0.</translation>
    </message>
    <message>
        <source>%1 must be at most %2.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;; %2 is the largest value it takes</extracomment>
        <translation>%1 doit valoir au plus %2.</translation>
    </message>
    <message>
        <source>The slide amount is below 0.</source>
        <translation>La valeur du décalage est inférieure à 0.</translation>
    </message>
    <message>
        <source>The second slide amount is below 0.</source>
        <translation>La valeur du second décalage est inférieure à 0.</translation>
    </message>
    <message>
        <source>%1 is below 0.</source>
        <extracomment>%1 is the field, as &quot;The length&quot;</extracomment>
        <translation>%1 est en dessous de 0.</translation>
    </message>
    <message>
        <source>The second slides take the whole length of the board: nothing is left.</source>
        <translation>Les seconds décalages prennent toute la longueur de la planche&#xa0;: il ne reste rien.</translation>
    </message>
    <message>
        <source>The slides take the whole width of the end-grain board: nothing is left.</source>
        <translation>Les décalages prennent toute la largeur de la planche en bois de bout&#xa0;: il ne reste rien.</translation>
    </message>
    <message>
        <source>The second ripping thickness is not above 0.</source>
        <translation>La seconde largeur de coupe des bandes n&apos;est pas supérieure à 0.</translation>
    </message>
    <message>
        <source>The kerf and the second ripping thickness add up to 0.</source>
        <translation>La somme du trait de scie et de la seconde largeur de coupe des bandes vaut 0.</translation>
    </message>
    <message>
        <source>The end-grain board is too narrow for one strip of the second ripping thickness.</source>
        <translation>La planche en bois de bout est trop étroite pour une seule bande de la seconde largeur de coupe.</translation>
    </message>
    <message>
        <source>The end-grain board has no length to rip again.</source>
        <translation>La planche en bois de bout n&apos;a pas de longueur à refendre à nouveau.</translation>
    </message>
    <message>
        <source>The volume of the stock is too large to compute.</source>
        <translation>Le volume du bois brut est trop grand pour être calculé.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no picture to export.</source>
        <translation>La planche n&apos;a pas pu être dessinée&#xa0;; il manque donc l&apos;image à exporter.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no full-size drawing to print.</source>
        <translation>La planche n&apos;a pas pu être dessinée&#xa0;; il manque donc le dessin grandeur nature à imprimer.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to print.</source>
        <translation>La planche n&apos;a pas pu être dessinée&#xa0;; il manque donc la fiche d&apos;atelier à imprimer.</translation>
    </message>
    <message>
        <source>The board could not be drawn, so there is no shop sheet to export.</source>
        <translation>La planche n&apos;a pas pu être dessinée&#xa0;; il manque donc la fiche d&apos;atelier à exporter.</translation>
    </message>
</context>
<context>
    <name>FinalBoardWindow</name>
    <message>
        <source>Final Board</source>
        <translation>Planche finale</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>The design has no second glue-up, so it has no final board.</source>
        <translation>Le projet n&apos;a pas de second collage, il n&apos;a donc pas de planche finale.</translation>
    </message>
</context>
<context>
    <name>FullSizeDrawing</name>
    <message>
        <source>%1, full size (1:1)</source>
        <extracomment>%1 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>%1, grandeur nature (1:1)</translation>
    </message>
    <message>
        <source>Print at actual size, not fitted to the page; tape the pages so that the crosses meet.</source>
        <translation>Imprimez à la taille réelle, sans ajuster à la page&#xa0;; assemblez les pages avec du ruban adhésif de sorte que les croix se rejoignent.</translation>
    </message>
    <message>
        <source>The page is too small for the full-size drawing: its printable area must be at least %1 by %2 inches.</source>
        <translation>La page est trop petite pour le dessin grandeur nature&#xa0;: sa zone imprimable doit mesurer au moins %1 sur %2 pouces.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Planche à découper en bois de fil</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Planche à découper en bois de bout</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Planche finale</translation>
    </message>
    <message>
        <source>The design has no board of any size, so there is no drawing.</source>
        <translation>Le projet n&apos;a aucune planche d&apos;une quelconque taille, il n&apos;y a donc pas de dessin.</translation>
    </message>
    <message>
        <source>The full-size drawing would take more than %1 pages: it is made for boards that a few pages hold.</source>
        <translation>Le dessin grandeur nature prendrait plus de %1 pages&#xa0;: il est fait pour des planches qui tiennent sur quelques pages.</translation>
    </message>
    <message>
        <source>The boards have more than %1 pieces, too many for a full-size drawing.</source>
        <translation>Les planches ont plus de %1 pièces, trop pour un dessin grandeur nature.</translation>
    </message>
    <message>
        <source>Page %1 of %2 - %3 - row %4 of %5, column %6 of %7</source>
        <extracomment>%3 is the board&apos;s name (&quot;Edge-Grain Cutting Board&quot;)</extracomment>
        <translation>Page %1 sur %2 - %3 - rangée %4 sur %5, colonne %6 sur %7</translation>
    </message>
    <message>
        <source>The full-size drawing could not be started on this printer or file.</source>
        <translation>Le dessin grandeur nature n&apos;a pas pu être commencé sur cette imprimante ou ce fichier.</translation>
    </message>
    <message>
        <source>The full-size drawing could not go on to a new page.</source>
        <translation>Le dessin grandeur nature n&apos;a pas pu passer à une nouvelle page.</translation>
    </message>
    <message>
        <source>The full-size drawing could not be finished on this printer or file.</source>
        <translation>Le dessin grandeur nature n&apos;a pas pu être terminé sur cette imprimante ou ce fichier.</translation>
    </message>
    <message>
        <source>This line is 100 mm long: check the printer&apos;s scale.</source>
        <translation>Cette ligne mesure 100 mm&#xa0;: vérifiez l&apos;échelle de l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>JpegExport</name>
    <message>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <source>This system has no JPEG image writer (the Qt JPEG plug-in is missing).</source>
        <translation>Ce système n&apos;a pas d&apos;encodeur d&apos;images JPEG (le module JPEG de Qt est absent).</translation>
    </message>
</context>
<context>
    <name>LayerController</name>
    <message>
        <source>Add Layer</source>
        <translation>Ajouter une lamelle</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Supprimer la dernière lamelle</translation>
    </message>
    <message>
        <source>Insert Layer %1</source>
        <translation>Insérer la lamelle %1</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Supprimer la lamelle %1</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Déplacer la lamelle %1</translation>
    </message>
</context>
<context>
    <name>LayerPatternController</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Répéter les lamelles</translation>
    </message>
    <message>
        <source>Mirror Layers</source>
        <translation>Lamelles en miroir</translation>
    </message>
    <message>
        <source>Reverse Layers</source>
        <translation>Inverser l&apos;ordre des lamelles</translation>
    </message>
    <message>
        <source>Set All Widths</source>
        <translation>Largeur de toutes les lamelles</translation>
    </message>
</context>
<context>
    <name>LayerPatterns</name>
    <message>
        <source>The result would have %1 layers; a design holds at most %2.</source>
        <translation>Le résultat aurait %1 lamelles&#xa0;; un projet en contient au plus %2.</translation>
    </message>
    <message>
        <source>The first row to repeat (%1) comes after the last (%2).</source>
        <translation>La première ligne à répéter (%1) vient après la dernière (%2).</translation>
    </message>
    <message>
        <source>Rows %1 to %2 are not all rows of the design, which has %3.</source>
        <extracomment>%3 is the count of layers, as &quot;5 layers&quot;</extracomment>
        <translation>Les lignes %1 à %2 ne sont pas toutes des lignes du projet, qui a %3.</translation>
    </message>
    <message>
        <source>%1 layer</source>
        <translation>%1 lamelle</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 lamelles</translation>
    </message>
    <message>
        <source>The layers cannot be repeated %1 times.</source>
        <translation>Les lamelles ne peuvent pas être répétées %1 fois.</translation>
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
        <translation>Essence de la lamelle %1</translation>
    </message>
    <message>
        <source>Width of layer %1</source>
        <translation>Largeur de la lamelle %1</translation>
    </message>
    <message>
        <source>Delete layer %1</source>
        <translation>Supprimer la lamelle %1</translation>
    </message>
    <message>
        <source>Insert a layer before layer %1</source>
        <translation>Insérer une lamelle avant la lamelle %1</translation>
    </message>
    <message>
        <source>Drop place after layer %1</source>
        <translation>Emplacement de dépôt après la lamelle %1</translation>
    </message>
    <message>
        <source>Drag handle of layer %1</source>
        <translation>Poignée de déplacement de la lamelle %1</translation>
    </message>
</context>
<context>
    <name>LayerRuns</name>
    <message>
        <source>Layers %1 to %2: %3 alternating, %4 wide</source>
        <extracomment>%3 is the species, %4 the widths, each a list as &quot;1, 0.5 and 0.25&quot;</extracomment>
        <translation>Lamelles %1 à %2&#xa0;: %3 en alternance, de %4 de large</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3 in turn, %4 wide</source>
        <translation>Lamelles %1 à %2&#xa0;: %3 à tour de rôle, de %4 de large</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide alternating</source>
        <translation>Lamelles %1 à %2&#xa0;: %3, de %4 de large en alternance</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide in turn</source>
        <translation>Lamelles %1 à %2&#xa0;: %3, de %4 de large à tour de rôle</translation>
    </message>
    <message>
        <source>Layers %1 to %2: %3, %4 wide</source>
        <translation>Lamelles %1 à %2&#xa0;: %3, de %4 de large</translation>
    </message>
</context>
<context>
    <name>LayerTable</name>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Essence de la lamelle %1</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Largeur de la lamelle %1</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamelles</translation>
    </message>
    <message>
        <source>&amp;Delete Layers</source>
        <translation>&amp;Supprimer les lamelles</translation>
    </message>
    <message>
        <source>D&amp;uplicate Layers</source>
        <translation>D&amp;upliquer les lamelles</translation>
    </message>
    <message>
        <source>Move Layers &amp;Up</source>
        <translation>Déplacer les lamelles vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move Layers Do&amp;wn</source>
        <translation>Déplacer les lamelles vers le &amp;bas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The short name of Move Layers Up, on a button under the table.</extracomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The short name of Move Layers Down, on a button under the table.</extracomment>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>LayerTableModel</name>
    <message>
        <source>Layer #</source>
        <translation>Lamelle n°</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <extracomment>The heading of the layers&apos; widths, in inches.</extracomment>
        <translation>Largeur (mm)</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Largeur (in)</translation>
    </message>
    <message>
        <source>Wood Type of Layer %1</source>
        <translation>Essence de la lamelle %1</translation>
    </message>
    <message>
        <source>Wood Type of %1 Layers</source>
        <translation>Essence de %1 lamelles</translation>
    </message>
    <message>
        <source>Width of Layer %1</source>
        <translation>Largeur de la lamelle %1</translation>
    </message>
    <message>
        <source>Width of %1 Layers</source>
        <translation>Largeur de %1 lamelles</translation>
    </message>
    <message>
        <source>Delete Layer %1</source>
        <translation>Supprimer la lamelle %1</translation>
    </message>
    <message>
        <source>Delete %1 Layers</source>
        <translation>Supprimer %1 lamelles</translation>
    </message>
    <message>
        <source>Duplicate Layer %1</source>
        <translation>Dupliquer la lamelle %1</translation>
    </message>
    <message>
        <source>Duplicate %1 Layers</source>
        <translation>Dupliquer %1 lamelles</translation>
    </message>
    <message>
        <source>Move Layer %1</source>
        <translation>Déplacer la lamelle %1</translation>
    </message>
    <message>
        <source>Move %1 Layers</source>
        <translation>Déplacer %1 lamelles</translation>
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
        <translation>La liste des bois n&apos;a pas pu être lue&#xa0;: %1

La liste démarre vide&#xa0;; OK conserve le fichier illisible sous le nom %2.</translation>
    </message>
    <message>
        <source>The lumber list that could not be read cannot be kept as %1; the list is not saved.</source>
        <translation>La liste des bois illisible ne peut pas être conservée sous le nom %1&#xa0;; la liste n&apos;est pas enregistrée.</translation>
    </message>
</context>
<context>
    <name>LumberCsv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>a quoted field is followed by more than a comma</source>
        <translation>un champ entre guillemets est suivi d&apos;autre chose qu&apos;une virgule</translation>
    </message>
    <message>
        <source>a quote stands inside a field that is not quoted</source>
        <translation>un guillemet se trouve dans un champ qui n&apos;est pas entre guillemets</translation>
    </message>
    <message>
        <source>a carriage return stands alone</source>
        <translation>un retour chariot est isolé</translation>
    </message>
    <message>
        <source>it has %1 fields, not %2</source>
        <translation>elle a %1 champs, et non %2</translation>
    </message>
    <message>
        <source>the species is empty</source>
        <translation>l&apos;essence est vide</translation>
    </message>
    <message>
        <source>the thickness %1 is not one of %2</source>
        <translation>l&apos;épaisseur %1 ne fait pas partie de %2</translation>
    </message>
    <message>
        <source>the surfacing %1 is neither &quot;rough&quot; nor &quot;surfaced&quot;</source>
        <extracomment>&quot;rough&quot; and &quot;surfaced&quot; are the words the file holds: keep them as they are</extracomment>
        <translation>le surfaçage %1 n&apos;est ni «&#xa0;rough&#xa0;» ni «&#xa0;surfaced&#xa0;»</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of inches above 0 and at most %3</source>
        <extracomment>%1 is the column&apos;s name in the file (&quot;width&quot; or &quot;length&quot;, kept as it is), %2 its value</extracomment>
        <translation>la valeur %2 de la colonne %1 n&apos;est pas un nombre de pouces supérieur à 0 et d&apos;au plus %3</translation>
    </message>
    <message>
        <source>the count %1 is not a whole number of 0 or more</source>
        <translation>la quantité %1 n&apos;est pas un nombre entier de 0 ou plus</translation>
    </message>
    <message>
        <source>the price %1 is not a number of 0 or more and at most %2</source>
        <translation>le prix %1 n&apos;est pas un nombre de 0 ou plus et d&apos;au plus %2</translation>
    </message>
    <message>
        <source>onhand is %1, not 1 or 0</source>
        <extracomment>&quot;onhand&quot; is the name of the column in the file: keep it as it is</extracomment>
        <translation>onhand vaut %1, et non 1 ou 0</translation>
    </message>
    <message>
        <source>a row on hand needs its count</source>
        <translation>une ligne en stock a besoin de sa quantité</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>le fichier n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the header %1 is missing</source>
        <translation>l&apos;en-tête %1 est absent</translation>
    </message>
    <message>
        <source>the header is not %1</source>
        <translation>l&apos;en-tête n&apos;est pas %1</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 why it cannot be read</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no such file.</source>
        <translation>ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, too large for a lumber list.</source>
        <translation>il dépasse %1 Mio, trop pour une liste des bois.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is the lumber list&apos;s path, %2 the line at fault and why (&quot;line 3: ...&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the %1 %2 is not a number of millimetres above 0 and at most %3</source>
        <translation>la valeur %2 de la colonne %1 n&apos;est pas un nombre de millimètres supérieur à 0 et d&apos;au plus %3</translation>
    </message>
</context>
<context>
    <name>LumberDialog</name>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>The boards on hand and at the yard. An empty count is as many as the yard stocks; an empty price is the species&apos; price of Shop Settings.</source>
        <translation>Les planches en stock et chez le marchand de bois. Une quantité vide signifie tout ce que le marchand a en stock&#xa0;; un prix vide signifie le prix de l&apos;essence dans les Réglages de l&apos;atelier.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importer un CSV...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>The lumber list cannot be exported as it is. %1</source>
        <translation>La liste des bois ne peut pas être exportée en l&apos;état. %1</translation>
    </message>
    <message>
        <source>lumber</source>
        <extracomment>The name offered for an exported lumber list, without its &quot;.csv&quot;.</extracomment>
        <translation>bois</translation>
    </message>
    <message>
        <source>The lumber list cannot be saved as it is. %1</source>
        <translation>La liste des bois ne peut pas être enregistrée en l&apos;état. %1</translation>
    </message>
</context>
<context>
    <name>LumberPlanView</name>
    <message>
        <source>Board</source>
        <translation>Planche</translation>
    </message>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Size (in)</source>
        <extracomment>A board&apos;s width x length, in inches.</extracomment>
        <translation>Dimensions (in)</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>A board&apos;s thickness class (4/4, 8/4...) and surfacing.</extracomment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Where a board comes from: on hand, or to be bought.</extracomment>
        <translation>Provenance</translation>
    </message>
    <message>
        <source>Board feet</source>
        <translation>Pieds-planche</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A board&apos;s width x length.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>pas de prix</translation>
    </message>
    <message>
        <source>Boards</source>
        <translation>Planches</translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation>Planification...</translation>
    </message>
    <message>
        <source>No board of the lumber list takes a strip.</source>
        <translation>Aucune planche de la liste des bois ne prend de bande.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3</source>
        <extracomment>A board&apos;s drawing: its number, its name and where it comes from.</extracomment>
        <translation>Planche %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>Size (mm)</source>
        <translation>Dimensions (mm)</translation>
    </message>
    <message>
        <source>Litres</source>
        <translation>Litres</translation>
    </message>
</context>
<context>
    <name>LumberReport</name>
    <message>
        <source>%1 %2 rough %3 x %4</source>
        <extracomment>A board of the lumber list: species, thickness class as &quot;8/4&quot;, width x length</extracomment>
        <translation>%1 %2 brut de sciage %3 x %4</translation>
    </message>
    <message>
        <source>%1 %2 surfaced %3 x %4</source>
        <translation>%1 %2 raboté %3 x %4</translation>
    </message>
    <message>
        <source>on hand</source>
        <extracomment>Where a board of the plan comes from: the shop&apos;s own stock, or the lumber yard</extracomment>
        <translation>en stock</translation>
    </message>
    <message>
        <source>buy</source>
        <translation>à acheter</translation>
    </message>
    <message>
        <source>1 piece</source>
        <translation>1 pièce</translation>
    </message>
    <message>
        <source>%1 pieces</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>from piece 1 rip layer %1 (%2 wide)</source>
        <translation>dans la pièce 1, refendre la lamelle %1 (%2 de large)</translation>
    </message>
    <message>
        <source>from piece 1 rip layers %1 (%2 wide)</source>
        <translation>dans la pièce 1, refendre les lamelles %1 (%2 de large)</translation>
    </message>
    <message>
        <source>from piece %1 layer %2 (%3 wide)</source>
        <translation>dans la pièce %1, la lamelle %2 (%3 de large)</translation>
    </message>
    <message>
        <source>from piece %1 layers %2 (%3 wide)</source>
        <translation>dans la pièce %1, les lamelles %2 (%3 de large)</translation>
    </message>
    <message>
        <source>Board %1, %2, %3: crosscut %4 %5 long; %6.</source>
        <extracomment>%2 is the board&apos;s name, %3 &quot;on hand&quot; or &quot;buy&quot;, %4 the pieces as &quot;2 pieces&quot;</extracomment>
        <translation>Planche %1, %2, %3&#xa0;: tronçonner %4 de %5 de long&#xa0;; %6.</translation>
    </message>
    <message>
        <source>No listed board takes layer %1: %2.</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>Aucune planche listée ne prend la lamelle %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No listed board takes layers %1: %2.</source>
        <translation>Aucune planche listée ne prend les lamelles %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost %5</source>
        <translation>Planches&#xa0;: %1 (%2 en stock, %3 à acheter)&#xa0;; %4 pieds-planche à acheter&#xa0;; coût %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 board feet to buy; cost unknown (a board has no price)</source>
        <translation>Planches&#xa0;: %1 (%2 en stock, %3 à acheter)&#xa0;; %4 pieds-planche à acheter&#xa0;; coût inconnu (une planche n&apos;a pas de prix)</translation>
    </message>
    <message>
        <source>Layer %1 has no board: %2</source>
        <extracomment>%2 is why, as &quot;too wide for every listed board&quot;</extracomment>
        <translation>La lamelle %1 n&apos;a pas de planche&#xa0;: %2</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <extracomment>%1 is how good the plan is, as &quot;proven optimal&quot;</extracomment>
        <translation>Plan&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A sum of money that cannot be worked out</extracomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Per board: materials %1, labour %2, finish %3, margin %4 %; asking price %5</source>
        <translation>Par planche&#xa0;: matériaux %1, main-d&apos;œuvre %2, finition %3, marge %4&#xa0;%&#xa0;; prix de vente %5</translation>
    </message>
    <message>
        <source>%1 board feet</source>
        <translation>%1 pieds-planche</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, cost %5; pieces: %6</source>
        <extracomment>%4 is the board&apos;s volume, as &quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Planche %1&#xa0;: %2, %3, %4, coût %5&#xa0;; pièces&#xa0;: %6</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, no price; pieces: %5</source>
        <translation>Planche %1&#xa0;: %2, %3, %4, pas de prix&#xa0;; pièces&#xa0;: %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost %5</source>
        <extracomment>%4 is the volume to buy, as &quot;5.90 l (0.0059 m³)&quot;</extracomment>
        <translation>Planches&#xa0;: %1 (%2 en stock, %3 à acheter)&#xa0;; %4 à acheter&#xa0;; coût %5</translation>
    </message>
    <message>
        <source>Boards: %1 (%2 on hand, %3 to buy); %4 to buy; cost unknown (a board has no price)</source>
        <translation>Planches&#xa0;: %1 (%2 en stock, %3 à acheter)&#xa0;; %4 à acheter&#xa0;; coût inconnu (une planche n&apos;a pas de prix)</translation>
    </message>
</context>
<context>
    <name>LumberTableModel</name>
    <message>
        <source>Species</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>A board&apos;s thickness, as a class in quarters of an inch (4/4, 8/4...).</extracomment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Surfacing</source>
        <extracomment>Whether a board is rough or surfaced.</extracomment>
        <translation>Surfaçage</translation>
    </message>
    <message>
        <source>Width (in)</source>
        <translation>Largeur (in)</translation>
    </message>
    <message>
        <source>Length (in)</source>
        <translation>Longueur (in)</translation>
    </message>
    <message>
        <source>Count</source>
        <extracomment>How many boards of this kind there are.</extracomment>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>On hand</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>In inches, or in millimetres in a row of a class in mm (26mm to 80mm).</source>
        <translation>En pouces, ou en millimètres dans une ligne d&apos;une classe d&apos;épaisseur en mm (26mm à 80mm).</translation>
    </message>
    <message>
        <source>Per board foot, or per cubic metre in a row of a class in mm; empty for the species&apos; price of Shop Settings.</source>
        <translation>Au pied-planche, ou au mètre cube dans une ligne d&apos;une classe d&apos;épaisseur en mm&#xa0;; vide pour le prix de l&apos;essence dans les Réglages de l&apos;atelier.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>A fault of one row of the lumber table; %2 is what is wrong with it.</extracomment>
        <translation>Ligne %1&#xa0;: %2.</translation>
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
        <translation>Épaisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>The length of the boards the layers are cut from</extracomment>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Blade Kerf:</source>
        <extracomment>The width of the cut the saw blade makes</extracomment>
        <translation>Trait de scie&#xa0;:</translation>
    </message>
    <message>
        <source>Add Additional Layer</source>
        <translation>Ajouter une lamelle</translation>
    </message>
    <message>
        <source>Remove Last Layer</source>
        <translation>Supprimer la dernière lamelle</translation>
    </message>
    <message>
        <source>LET&apos;S MAKE A CUTTIIING BOAAARD!!</source>
        <extracomment>The button that draws the boards; the stretched letters are a cheerful shout</extracomment>
        <translation>ALLEZ, ON FAIT UNE PLAAANCHE À DÉCOUPEEER&#xa0;!!</translation>
    </message>
    <message>
        <source>Layer #</source>
        <extracomment>Heading of the layer list: the number of a layer</extracomment>
        <translation>Lamelle n°</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>Heading of the layer list: the width of each layer</extracomment>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Final Dimensions</source>
        <translation>Dimensions finales</translation>
    </message>
    <message>
        <source>Length = </source>
        <extracomment>The finished edge-grain board; its figure follows</extracomment>
        <translation>Longueur = </translation>
    </message>
    <message>
        <source>Width = </source>
        <translation>Largeur = </translation>
    </message>
    <message>
        <source>Thickness = </source>
        <translation>Épaisseur = </translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Matériaux (largeurs)</translation>
    </message>
    <message>
        <source>Length =</source>
        <extracomment>The finished end-grain board; its figure follows</extracomment>
        <translation>Longueur =</translation>
    </message>
    <message>
        <source>Thickness =</source>
        <translation>Épaisseur =</translation>
    </message>
    <message>
        <source>Viewing Scale:</source>
        <translation>Échelle d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Enable black borders?</source>
        <translation>Activer les bordures noires&#xa0;?</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Planche à découper en bois de fil</translation>
    </message>
    <message>
        <source>Export As .jpg</source>
        <translation>Exporter en .jpg</translation>
    </message>
    <message>
        <source>Add layers first before I can make your cutting board  :)</source>
        <translation>Ajoutez d&apos;abord des lamelles pour que je puisse fabriquer votre planche à découper &#xa0;:)</translation>
    </message>
    <message>
        <source>Please put a number in the box(es)</source>
        <translation>Veuillez saisir un nombre dans la ou les cases</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Planche à découper en bois de bout</translation>
    </message>
    <message>
        <source>End-Grain CB Properties</source>
        <extracomment>CB: cutting board</extracomment>
        <translation>Propriétés de la planche bois de bout</translation>
    </message>
    <message>
        <source>Ripping Thickness:</source>
        <extracomment>How thick the strips are ripped from the glued-up board on the table saw</extracomment>
        <translation>Largeur des bandes&#xa0;:</translation>
    </message>
    <message>
        <source>(Fence Setting)</source>
        <translation>(réglage du guide)</translation>
    </message>
    <message>
        <source>Flip Every Other Strip?</source>
        <translation>Retourner une bande sur deux&#xa0;?</translation>
    </message>
    <message>
        <source>Width of Leftover Strip =</source>
        <translation>Largeur de la bande restante =</translation>
    </message>
    <message>
        <source>Show Leftover Strip?</source>
        <translation>Afficher la bande restante&#xa0;?</translation>
    </message>
    <message>
        <source>Amount wasted from blade =</source>
        <translation>Perte due à la lame =</translation>
    </message>
    <message>
        <source># of strips able to be cut = </source>
        <translation>Nombre de bandes possibles = </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Thickness</source>
        <extracomment>The name of an undo step (&quot;Undo Thickness&quot;): typing in the Thickness box</extracomment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The name of an undo step (&quot;Undo Length&quot;): typing in the Length box</extracomment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Trait de scie</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Largeur de coupe des bandes</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Retourner une bande sur deux</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Bordures noires</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Afficher la bande restante</translation>
    </message>
    <message>
        <source>Viewing Scale</source>
        <translation>Échelle d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>MeasurementConversion</name>
    <message>
        <source>Con&amp;vert Fractions and Millimetres</source>
        <translation>Con&amp;vertir fractions et millimètres</translation>
    </message>
    <message>
        <source>Fractions and millimetres can be converted: Tools &gt; Convert Fractions and Millimetres</source>
        <extracomment>Said under a failed box&apos;s cause; the menu item&apos;s name as Tools shows it, without its &quot;&amp;&quot;</extracomment>
        <translation>Les fractions et les millimètres peuvent être convertis&#xa0;: Outils &gt; Convertir fractions et millimètres</translation>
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
        <translation>Veuillez saisir un nombre dans la ou les cases</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <extracomment>A menu of the menu bar; &amp; marks the letter of its access key.</extracomment>
        <translation>&amp;Lamelles</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Fit Boards</source>
        <translation>Ajuster les &amp;planches</translation>
    </message>
    <message>
        <source>&amp;Viewing Scale Size</source>
        <translation>Taille à l&apos;é&amp;chelle d&apos;affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Commands</source>
        <extracomment>The name of the toolbar.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&amp;Add Layer</source>
        <translation>&amp;Ajouter une lamelle</translation>
    </message>
    <message>
        <source>&amp;Remove Last Layer</source>
        <translation>Supprimer la &amp;dernière lamelle</translation>
    </message>
    <message>
        <source>&amp;Export Edge-Grain Picture...</source>
        <translation>&amp;Exporter l&apos;image bois de fil...</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>The short text of the toolbar&apos;s export button.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export E&amp;nd-Grain Picture...</source>
        <translation>Exporter l&apos;image bois de b&amp;out...</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The finished board&apos;s thickness: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>The board&apos;s length: a box&apos;s caption and the name of the box&apos;s undo step.</extracomment>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blade Kerf</source>
        <translation>Trait de scie</translation>
    </message>
    <message>
        <source>Ripping Thickness</source>
        <translation>Largeur de coupe des bandes</translation>
    </message>
    <message>
        <source>Flip Every Other Strip</source>
        <translation>Retourner une bande sur deux</translation>
    </message>
    <message>
        <source>Black Borders</source>
        <translation>Bordures noires</translation>
    </message>
    <message>
        <source>Show Leftover Strip</source>
        <translation>Afficher la bande restante</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Planche à découper en bois de fil</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Planche à découper en bois de bout</translation>
    </message>
    <message>
        <source>Materials List (Widths)</source>
        <translation>Matériaux (largeurs)</translation>
    </message>
    <message>
        <source>Final Board</source>
        <extracomment>The heading of the figures of the board after the second glue-up.</extracomment>
        <translation>Planche finale</translation>
    </message>
    <message>
        <source>Cut List</source>
        <translation>Fiche de débit</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamelles</translation>
    </message>
    <message>
        <source>Board Settings</source>
        <translation>Réglages de la planche</translation>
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
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Add layers first before I can make your cutting board  :)</source>
        <translation>Ajoutez d&apos;abord des lamelles pour que je puisse fabriquer votre planche à découper &#xa0;:)</translation>
    </message>
    <message>
        <source>Viewing Scale: %1%</source>
        <extracomment>%1 is a percentage figure; the % after it is the percent sign.</extracomment>
        <translation>Échelle d&apos;affichage&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>OutputController</name>
    <message>
        <source>Continue?</source>
        <translation>Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>This will print the entire form to your default printer</source>
        <translation>Cela va imprimer tout le formulaire sur votre imprimante par défaut</translation>
    </message>
    <message>
        <source>Print Full-Size Drawing</source>
        <translation>Imprimer le dessin grandeur nature</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>L&apos;image n&apos;a aucun pixel à cette échelle, il n&apos;y a donc rien à exporter.</translation>
    </message>
</context>
<context>
    <name>PatternController</name>
    <message>
        <source>Strip Layout</source>
        <extracomment>The name of an undo step: Board &gt; Strip Layout... was applied.</extracomment>
        <translation>Disposition des bandes</translation>
    </message>
    <message>
        <source>Second Glue-Up</source>
        <extracomment>The name of an undo step: Board &gt; Second Glue-Up... was applied.</extracomment>
        <translation>Second collage</translation>
    </message>
    <message>
        <source>Convert to Millimetres</source>
        <translation>Convertir en millimètres</translation>
    </message>
    <message>
        <source>Convert to Inches</source>
        <translation>Convertir en pouces</translation>
    </message>
    <message>
        <source>Turn Strip %1</source>
        <extracomment>The name of an undo step: an end-grain strip was turned end for end.</extracomment>
        <translation>Pivoter la bande %1</translation>
    </message>
    <message>
        <source>The picture has no pixels at this scale, so there is nothing to export.</source>
        <translation>L&apos;image n&apos;a aucun pixel à cette échelle, il n&apos;y a donc rien à exporter.</translation>
    </message>
</context>
<context>
    <name>PatternDialogs</name>
    <message>
        <source>None</source>
        <extracomment>The slide of the strips: none, every other strip by half (like bricks), each strip a step further.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Escalier</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No strip is turned.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>, ... (%1 strips in all)</source>
        <translation>, ... (%1 bandes en tout)</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The drawing could not be started.</source>
        <translation>Le dessin n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The drawing could not be finished.</source>
        <translation>Le dessin n&apos;a pas pu être terminé.</translation>
    </message>
    <message>
        <source>Edge-grain board</source>
        <translation>Planche bois de fil</translation>
    </message>
    <message>
        <source>End-grain board</source>
        <translation>Planche bois de bout</translation>
    </message>
    <message>
        <source>Final board</source>
        <translation>Planche finale</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>%1 strip</source>
        <translation>%1 bande</translation>
    </message>
    <message>
        <source>%1 strips</source>
        <translation>%1 bandes</translation>
    </message>
    <message>
        <source>No length can be suggested: the end-grain length wanted is too large.</source>
        <translation>Aucune longueur ne peut être proposée&#xa0;: la longueur de bois de bout souhaitée est trop grande.</translation>
    </message>
    <message>
        <source>No length can be suggested: the kerf and the ripping thickness need to add up to more than 0.</source>
        <translation>Aucune longueur ne peut être proposée&#xa0;: la somme du trait de scie et de la largeur de coupe des bandes doit dépasser 0.</translation>
    </message>
    <message>
        <source>The %1 panel fits the %2 planer.</source>
        <extracomment>%1 and %2 are widths with their unit, as &quot;8.75 in&quot;</extracomment>
        <translation>Le panneau de %1 passe dans la raboteuse de %2.</translation>
    </message>
    <message>
        <source>Glue up in %1 panels: layers %2 and %3; plane each, then join them.</source>
        <extracomment>%2 and %3 are panels as &quot;1-3 (6 in)&quot;: their layers and their width</extracomment>
        <translation>Coller en %1 panneaux&#xa0;: lamelles %2 et %3&#xa0;; raboter chacun, puis les assembler.</translation>
    </message>
    <message>
        <source>Layer %1 (%2) is wider than the %3 planer.</source>
        <translation>La lamelle %1 (%2) est plus large que la raboteuse de %3.</translation>
    </message>
    <message>
        <source>The split needs every width above 0.</source>
        <translation>La division demande que chaque largeur soit supérieure à 0.</translation>
    </message>
    <message>
        <source>There are no layers to plane.</source>
        <translation>Il n&apos;y a aucune lamelle à raboter.</translation>
    </message>
    <message>
        <source>The split needs a planer width above 0.</source>
        <translation>La division demande une largeur de rabotage supérieure à 0.</translation>
    </message>
    <message>
        <source>No length can be suggested: the thickness needs to be above 0.</source>
        <translation>Aucune longueur ne peut être proposée&#xa0;: l&apos;épaisseur doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>For an end-grain board at least %1 long: %2 from a panel at least %3 long.</source>
        <extracomment>%2 is the count of strips, as &quot;12 strips&quot;</extracomment>
        <translation>Pour une planche en bois de bout d&apos;au moins %1 de long&#xa0;: %2 dans un panneau d&apos;au moins %3 de long.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; an odd number of strips makes the board the same from both ends.</source>
        <translation>Avec le retournement activé, %1 bandes donnent deux extrémités différentes&#xa0;; avec un nombre impair de bandes, la planche est identique depuis ses deux extrémités.</translation>
    </message>
    <message>
        <source>With flip on, %1 strips make the two ends differ; %2 (length %3) or %4 (length %5) make the board the same from both ends.</source>
        <extracomment>%2 and %4 are counts of strips, as &quot;11 strips&quot;</extracomment>
        <translation>Avec le retournement activé, %1 bandes donnent deux extrémités différentes&#xa0;; avec %2 (longueur %3) ou %4 (longueur %5), la planche est identique depuis ses deux extrémités.</translation>
    </message>
    <message>
        <source>The board is the same from both sides.</source>
        <translation>La planche est identique sur ses deux faces.</translation>
    </message>
    <message>
        <source>Layer %1 (%2, %3) faces layer %4 (%5, %6): the board is not the same from both sides.</source>
        <extracomment>%2 and %5 are species, %3 and %6 widths</extracomment>
        <translation>La lamelle %1 (%2, %3) fait face à la lamelle %4 (%5, %6)&#xa0;: la planche n&apos;est pas identique sur ses deux faces.</translation>
    </message>
    <message>
        <source>Flattening takes %1 off: set the fence to the finished thickness wanted plus %1.</source>
        <translation>Le dressage enlève %1&#xa0;: réglez le guide sur l&apos;épaisseur finie souhaitée plus %1.</translation>
    </message>
</context>
<context>
    <name>PlanController</name>
    <message>
        <source>End-grain length &amp;wanted:</source>
        <translation>Longueur de bois de bout &amp;souhaitée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Use This Length</source>
        <translation>&amp;Utiliser cette longueur</translation>
    </message>
    <message>
        <source>Use This Length</source>
        <extracomment>The name of an undo step: the length the plan suggests was taken.</extracomment>
        <translation>Utiliser cette longueur</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>There is nothing to print.</source>
        <translation>Il n&apos;y a rien à imprimer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports an error, so nothing was printed. Check it in the system&apos;s printer settings.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» est arrêtée ou signale une erreur, rien n&apos;a donc été imprimé. Vérifiez-la dans les réglages d&apos;imprimante du système.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>Impossible de lancer l&apos;impression sur «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: %2.</source>
        <extracomment>%1 is the printer or the output file, %2 the file system&apos;s reason</extracomment>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings, then print again.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut. Choisissez-en une dans les réglages d&apos;imprimante du système, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Printing failed: %1</source>
        <translation>L&apos;impression a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Printing failed.</source>
        <translation>L&apos;impression a échoué.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>Impossible de lancer l&apos;impression sur «&#xa0;%1&#xa0;»&#xa0;: le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system could not write it.</source>
        <translation>Impossible de lancer l&apos;impression sur «&#xa0;%1&#xa0;»&#xa0;: le système d&apos;impression n&apos;a pas pu l&apos;écrire.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the printer reports an error.</source>
        <translation>Impossible de lancer l&apos;impression sur «&#xa0;%1&#xa0;»&#xa0;: l&apos;imprimante signale une erreur.</translation>
    </message>
    <message>
        <source>Could not start printing on &quot;%1&quot;: the print system did not accept the job.</source>
        <translation>Impossible de lancer l&apos;impression sur «&#xa0;%1&#xa0;»&#xa0;: le système d&apos;impression n&apos;a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the folder %2 does not exist.</source>
        <extracomment>%1 is the printer or the output file, %2 the folder</extracomment>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué&#xa0;: le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system could not write it.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué&#xa0;: le système d&apos;impression n&apos;a pas pu l&apos;écrire.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the printer reports an error.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué&#xa0;: l&apos;imprimante signale une erreur.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed: the print system did not accept the job.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» a échoué&#xa0;: le système d&apos;impression n&apos;a pas accepté la tâche.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>&amp;Recover</source>
        <extracomment>The button that opens the unsaved design kept when the program last ended unexpectedly</extracomment>
        <translation>&amp;Récupérer</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>&amp;Clear</source>
        <extracomment>File &gt; Open Recent &gt; Clear: empties the list of recent designs</extracomment>
        <translation>&amp;Effacer la liste</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>The recovery folder %1 is a symbolic link: unsaved designs will not be kept for recovery.</source>
        <translation>Le dossier de récupération %1 est un lien symbolique&#xa0;: les projets non enregistrés ne seront pas conservés pour être récupérés.</translation>
    </message>
    <message>
        <source>The recovery folder %1 belongs to another user: unsaved designs will not be kept for recovery.</source>
        <translation>Le dossier de récupération %1 appartient à un autre utilisateur&#xa0;: les projets non enregistrés ne seront pas conservés pour être récupérés.</translation>
    </message>
    <message>
        <source>The recovery copy %1 cannot be read, and is kept to be tried again at the next start: %2</source>
        <translation>La copie de récupération %1 ne peut pas être lue&#xa0;; elle est conservée pour un nouvel essai au prochain démarrage&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RepeatLayersDialog</name>
    <message>
        <source>Repeat Layers</source>
        <translation>Répéter les lamelles</translation>
    </message>
    <message>
        <source>&amp;From row:</source>
        <translation>&amp;De la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;To row:</source>
        <translation>&amp;Jusqu&apos;à la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Times more:</source>
        <translation>&amp;Nombre de fois en plus&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is the design&apos;s own file.</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: c&apos;est le fichier du projet lui-même.</translation>
    </message>
    <message>
        <source>Cannot write file %1: it is not a regular file.</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The folder %1 cannot take a new file (%2); saving writes the new file beside the old one and then renames it</source>
        <translation>Le dossier %1 ne peut pas recevoir de nouveau fichier (%2)&#xa0;; l&apos;enregistrement écrit le nouveau fichier à côté de l&apos;ancien, puis le renomme</translation>
    </message>
    <message>
        <source>There is not enough memory to make its content.</source>
        <translation>La mémoire ne suffit pas pour en produire le contenu.</translation>
    </message>
</context>
<context>
    <name>SecondGlueUpDialog</name>
    <message>
        <source>Second Glue-Up</source>
        <translation>Second collage</translation>
    </message>
    <message>
        <source>&amp;Glue Up a Second Time</source>
        <translation>&amp;Coller une seconde fois</translation>
    </message>
    <message>
        <source>Second &amp;Ripping Thickness:</source>
        <translation>Seconde &amp;largeur de coupe des bandes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Turn Every Other Strip</source>
        <translation>&amp;Faire pivoter une bande sur deux</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>&amp;Décalage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SetAllWidthsDialog</name>
    <message>
        <source>Set All Widths</source>
        <translation>Largeur de toutes les lamelles</translation>
    </message>
    <message>
        <source>&amp;Width of every layer:</source>
        <translation>&amp;Largeur de chaque lamelle&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is not a regular file: it is neither read nor written, and the settings are the defaults.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire&#xa0;: il n&apos;est ni lu ni écrit, et les réglages sont ceux par défaut.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MB: it is neither read nor written, and the settings are the defaults.</source>
        <translation>Le fichier de réglages %1 dépasse 1 Mo&#xa0;: il n&apos;est ni lu ni écrit, et les réglages sont ceux par défaut.</translation>
    </message>
    <message>
        <source>The settings could not be saved. %1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés. %1</translation>
    </message>
    <message>
        <source>the disk is full or the file size limit is reached</source>
        <translation>le disque est plein ou la taille maximale de fichier est atteinte</translation>
    </message>
    <message>
        <source>the draft could not be read back</source>
        <translation>le brouillon n&apos;a pas pu être relu</translation>
    </message>
    <message>
        <source>The settings file %1 has the species &quot;%2&quot;: %3 It is left out.</source>
        <translation>Le fichier de réglages %1 contient l&apos;essence «&#xa0;%2&#xa0;»&#xa0;: %3 Elle est ignorée.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is %5 instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong, %5 what is used</extracomment>
        <translation>Le fichier de réglages %1 contient %2=&quot;%3&quot;&#xa0;: %4 La valeur %5 est utilisée à la place.</translation>
    </message>
    <message>
        <source>The settings file %1 has %2=&quot;%3&quot;: %4 It is no price instead.</source>
        <extracomment>%2 is the setting&apos;s key in the file (kept as it is), %3 its value, %4 why it is wrong</extracomment>
        <translation>Le fichier de réglages %1 contient %2=&quot;%3&quot;&#xa0;: %4 Aucun prix n&apos;est retenu à la place.</translation>
    </message>
</context>
<context>
    <name>ShopController</name>
    <message>
        <source>Print Shop Sheet</source>
        <translation>Imprimer la fiche d&apos;atelier</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>%1 shop sheet</source>
        <extracomment>The name offered for the exported sheet; %1 is the design&apos;s name.</extracomment>
        <translation>Fiche d&apos;atelier %1</translation>
    </message>
</context>
<context>
    <name>ShopSettings</name>
    <message>
        <source>The thickness allowance</source>
        <translation>La surcote d&apos;épaisseur</translation>
    </message>
    <message>
        <source>The length allowance</source>
        <translation>La surcote de longueur</translation>
    </message>
    <message>
        <source>The waste</source>
        <translation>La perte</translation>
    </message>
    <message>
        <source>The planer width</source>
        <translation>La largeur de rabotage</translation>
    </message>
    <message>
        <source>The flattening allowance</source>
        <translation>La surcote de dressage</translation>
    </message>
    <message>
        <source>The edge allowance</source>
        <translation>La surcote de rive</translation>
    </message>
    <message>
        <source>The rip allowance</source>
        <translation>La surcote de refente</translation>
    </message>
    <message>
        <source>The number of boards to make</source>
        <translation>Le nombre de planches à fabriquer</translation>
    </message>
    <message>
        <source>The labour hours per board</source>
        <translation>Le nombre d&apos;heures de travail par planche</translation>
    </message>
    <message>
        <source>The hourly rate</source>
        <translation>Le taux horaire</translation>
    </message>
    <message>
        <source>The finish and supplies per board</source>
        <translation>Le coût de finition et de fournitures par planche</translation>
    </message>
    <message>
        <source>The margin</source>
        <translation>La marge</translation>
    </message>
    <message>
        <source>The library setting</source>
        <translation>Le réglage de la bibliothèque</translation>
    </message>
    <message>
        <source>The fractions setting</source>
        <translation>Le réglage des fractions</translation>
    </message>
    <message>
        <source>The fraction denominator</source>
        <translation>Le dénominateur des fractions</translation>
    </message>
    <message>
        <source>The price of %1</source>
        <extracomment>%1 is a species</extracomment>
        <translation>Le prix de %1</translation>
    </message>
    <message>
        <source>There is no shop setting &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de réglage d&apos;atelier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 must be 0 or 1.</source>
        <extracomment>%1 is the setting, as &quot;The library setting&quot;</extracomment>
        <translation>%1 doit valoir 0 ou 1.</translation>
    </message>
    <message>
        <source>%1 must be 16, 32 or 64.</source>
        <extracomment>%1 is the setting, as &quot;The fraction denominator&quot;</extracomment>
        <translation>%1 doit valoir 16, 32 ou 64.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of 1 or more.</source>
        <extracomment>%1 is the setting, as &quot;The number of boards to make&quot;</extracomment>
        <translation>%1 doit être un nombre entier de 1 ou plus.</translation>
    </message>
    <message>
        <source>%1 must be a number of 0 or more.</source>
        <extracomment>%1 is the setting, as &quot;The waste&quot;</extracomment>
        <translation>%1 doit être un nombre de 0 ou plus.</translation>
    </message>
    <message>
        <source>The price per cubic metre of %1</source>
        <translation>Le prix au mètre cube de %1</translation>
    </message>
</context>
<context>
    <name>ShopSettingsDialog</name>
    <message>
        <source>&amp;Thickness allowance (in):</source>
        <translation>Surcote d&apos;é&amp;paisseur (in)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Length allowance (in):</source>
        <translation>Surcote de &amp;longueur (in)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Waste (%):</source>
        <translation>Per&amp;te (%)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Planer width (in):</source>
        <translation>Largeur de &amp;rabotage (in)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Flattening allowance (in):</source>
        <translation>Surcote de &amp;dressage (in)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Edge allowance per board (in):</source>
        <translation>Surcote de r&amp;ive par planche (in)&#xa0;:</translation>
    </message>
    <message>
        <source>R&amp;ip allowance per strip (in):</source>
        <extracomment>The wood lost to ripping each strip from its board (sawing along the grain).</extracomment>
        <translation>Surcote de re&amp;fente par bande (in)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Boards to make:</source>
        <translation>&amp;Nombre de planches à fabriquer&#xa0;:</translation>
    </message>
    <message>
        <source>Labour &amp;hours per board:</source>
        <translation>&amp;Heures de travail par planche&#xa0;:</translation>
    </message>
    <message>
        <source>H&amp;ourly rate:</source>
        <translation>Ta&amp;ux horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Finish and &amp;supplies per board:</source>
        <translation>Finition et fourniture&amp;s par planche&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Margin (%):</source>
        <translation>&amp;Marge (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Shop Settings</source>
        <translation>Réglages de l&apos;atelier</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Bois brut</translation>
    </message>
    <message>
        <source>Lumber and price per board</source>
        <translation>Bois et prix par planche</translation>
    </message>
    <message>
        <source>Price per board foot (empty for none)</source>
        <translation>Prix au pied-planche (vide pour aucun)</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The label of a species&apos; price box; %1 is the species&apos; name.</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Show inches as &amp;fractions</source>
        <translation>Afficher les pouces en fr&amp;actions</translation>
    </message>
    <message>
        <source>Fractions to the &amp;nearest:</source>
        <translation>Fractions arrondies au plus pro&amp;che&#xa0;:</translation>
    </message>
    <message>
        <source>Price per cubic metre (empty for none)</source>
        <translation>Prix au mètre cube (vide pour aucun)</translation>
    </message>
</context>
<context>
    <name>ShopSheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The shop sheet could not be started on this printer or file.</source>
        <translation>La fiche d&apos;atelier n&apos;a pas pu être commencée sur cette imprimante ou ce fichier.</translation>
    </message>
    <message>
        <source>Edge-Grain Cutting Board</source>
        <translation>Planche à découper en bois de fil</translation>
    </message>
    <message>
        <source>End-Grain Cutting Board</source>
        <translation>Planche à découper en bois de bout</translation>
    </message>
    <message>
        <source>Finished thickness = %1</source>
        <translation>Épaisseur finie = %1</translation>
    </message>
    <message>
        <source>Final Board</source>
        <translation>Planche finale</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamelles</translation>
    </message>
    <message>
        <source>Layer #</source>
        <translation>Lamelle n°</translation>
    </message>
    <message>
        <source>Wood Type</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Buy List</source>
        <translation>Liste d&apos;achat</translation>
    </message>
    <message>
        <source>Stock allows %1 in on the thickness and %2 in on the length; board feet include %3 % waste.</source>
        <translation>Le bois brut prévoit une surcote de %1 in sur l&apos;épaisseur et de %2 in sur la longueur&#xa0;; les pieds-planche comprennent %3&#xa0;% de perte.</translation>
    </message>
    <message>
        <source>Checks</source>
        <extracomment>the heading of the board&apos;s checks (glue lines, thin strips...)</extracomment>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Cutting Diagrams</source>
        <translation>Plans de débit</translation>
    </message>
    <message>
        <source>cost %1</source>
        <translation>coût %1</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>pas de prix</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>The shop sheet could not be finished on this printer or file.</source>
        <translation>La fiche d&apos;atelier n&apos;a pas pu être terminée sur cette imprimante ou ce fichier.</translation>
    </message>
    <message>
        <source>Width (%1)</source>
        <translation>Largeur (%1)</translation>
    </message>
    <message>
        <source>Stock allows %1 mm on the thickness and %2 mm on the length; litres include %3 % waste.</source>
        <translation>Le bois brut prévoit une surcote de %1 mm sur l&apos;épaisseur et de %2 mm sur la longueur&#xa0;; les litres comprennent %3&#xa0;% de perte.</translation>
    </message>
    <message>
        <source>Board %1: %2, %3, %4, %5</source>
        <extracomment>%1 the board&apos;s number, %2 its name, %3 where it is from, %4 its volume (&quot;2.50 board feet&quot; or &quot;5.90 l (0.0059 m³)&quot;), %5 its cost (&quot;cost 12.50&quot;) or &quot;no price&quot;</extracomment>
        <translation>Planche %1&#xa0;: %2, %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>SpeciesDialog</name>
    <message>
        <source>Species</source>
        <translation>Essences</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Add Species</source>
        <translation>Ajouter une essence</translation>
    </message>
    <message>
        <source>Edit Species</source>
        <translation>Modifier l&apos;essence</translation>
    </message>
    <message>
        <source>Remove the species &quot;%1&quot; from your own species?</source>
        <translation>Retirer l&apos;essence «&#xa0;%1&#xa0;» de vos essences&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SpeciesEditor</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Janka hardness (lbf):</source>
        <translation>Dureté &amp;Janka (lbf)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Density (kg/m³):</source>
        <translation>&amp;Densité (kg/m³)&#xa0;:</translation>
    </message>
    <message>
        <source>Open &amp;pores</source>
        <translation>&amp;Pores ouverts</translation>
    </message>
    <message>
        <source>&amp;Oily</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Irritant</source>
        <translation>&amp;Irritant</translation>
    </message>
    <message>
        <source>No&amp;te:</source>
        <translation>&amp;Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;rice per board foot:</source>
        <translation>Pri&amp;x au pied-planche&#xa0;:</translation>
    </message>
    <message>
        <source>Colour of the Species</source>
        <translation>Couleur de l&apos;essence</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>La dureté Janka «&#xa0;%1&#xa0;» n&apos;est pas un nombre&#xa0;; laissez la case vide si elle n&apos;est pas connue.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>La densité «&#xa0;%1&#xa0;» n&apos;est pas un nombre&#xa0;; laissez la case vide si elle n&apos;est pas connue.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; is not a number; leave the box empty where it is not known.</source>
        <translation>Le prix «&#xa0;%1&#xa0;» n&apos;est pas un nombre&#xa0;; laissez la case vide s&apos;il n&apos;est pas connu.</translation>
    </message>
</context>
<context>
    <name>SpeciesFactsView</name>
    <message>
        <source>Further Materials (Widths)</source>
        <translation>Autres matériaux (largeurs)</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>The table of the board&apos;s checks: the kind of check, the layers it concerns, what it found.</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lamelles</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Contrôle</translation>
    </message>
</context>
<context>
    <name>SpeciesLibrary</name>
    <message>
        <source>Brown when cut, turns purple in light and darker brown with age; dulls blades.</source>
        <translation>Brun à la coupe, vire au violet à la lumière puis au brun foncé avec l&apos;âge&#xa0;; émousse les lames.</translation>
    </message>
    <message>
        <source>Hard (sugar) maple: the classic board wood, hard and closed-pored.</source>
        <translation>Érable dur (érable à sucre)&#xa0;: le bois classique des planches, dur et à pores fermés.</translation>
    </message>
    <message>
        <source>Black cherry: darkens from pink to reddish brown with light.</source>
        <translation>Cerisier noir&#xa0;: fonce du rose au brun rougeâtre à la lumière.</translation>
    </message>
    <message>
        <source>Black walnut: a rare sensitizer; its dust is best not breathed.</source>
        <translation>Noyer noir&#xa0;: un sensibilisant rare&#xa0;; mieux vaut ne pas respirer sa poussière.</translation>
    </message>
    <message>
        <source>Genuine (Honduran) mahogany: soft for an end-grain face.</source>
        <translation>Acajou véritable (du Honduras)&#xa0;: tendre pour une face en bois de bout.</translation>
    </message>
    <message>
        <source>Bright yellow, mellowing with age.</source>
        <translation>Jaune vif, qui s&apos;adoucit avec l&apos;âge.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses, so unlike red oak it holds water out.</source>
        <translation>Ses pores sont bouchés par des thylles&#xa0;: contrairement au chêne rouge, il ne laisse pas passer l&apos;eau.</translation>
    </message>
    <message>
        <source>Heavy and hard; dust may irritate the skin.</source>
        <translation>Lourd et dur&#xa0;; la poussière peut irriter la peau.</translation>
    </message>
    <message>
        <source>Brazilian cherry: very hard, darkens with light.</source>
        <translation>Cerisier du Brésil&#xa0;: très dur, fonce à la lumière.</translation>
    </message>
    <message>
        <source>Figures of Australian blackwood; boards sold as acacia vary.</source>
        <translation>Valeurs du blackwood australien&#xa0;; les planches vendues sous le nom d&apos;acacia varient.</translation>
    </message>
    <message>
        <source>White ash: ring-porous, with open pores.</source>
        <translation>Frêne blanc&#xa0;: bois à zone poreuse, aux pores ouverts.</translation>
    </message>
    <message>
        <source>A grass, sold as glued-up board; figures vary with the make.</source>
        <translation>Une graminée, vendue en panneaux collés&#xa0;; les valeurs varient selon le fabricant.</translation>
    </message>
    <message>
        <source>Very soft: a carving wood, not a cutting face.</source>
        <translation>Très tendre&#xa0;: un bois de sculpture, pas une face de coupe.</translation>
    </message>
    <message>
        <source>American beech: moves much with moisture.</source>
        <translation>Hêtre d&apos;Amérique&#xa0;: travaille beaucoup avec l&apos;humidité.</translation>
    </message>
    <message>
        <source>Yellow birch.</source>
        <translation>Bouleau jaune.</translation>
    </message>
    <message>
        <source>Its pores are plugged with tyloses; very durable.</source>
        <translation>Ses pores sont bouchés par des thylles&#xa0;; très durable.</translation>
    </message>
    <message>
        <source>Satine: very hard and heavy; tough on blades.</source>
        <translation>Bois satiné&#xa0;: très dur et lourd&#xa0;; rude pour les lames.</translation>
    </message>
    <message>
        <source>Yellow to orange with darker streaks.</source>
        <translation>Jaune à orangé, veiné de plus foncé.</translation>
    </message>
    <message>
        <source>Oily and a strong sensitizer; wipe it with a solvent before gluing.</source>
        <translation>Gras et fortement sensibilisant&#xa0;; essuyez-le avec un solvant avant de coller.</translation>
    </message>
    <message>
        <source>Shagbark hickory: very tough.</source>
        <translation>Caryer ovale&#xa0;: très résistant.</translation>
    </message>
    <message>
        <source>Olea europaea: wild figure; dust may irritate.</source>
        <translation>Olea europaea&#xa0;: veinage très marqué&#xa0;; la poussière peut irriter.</translation>
    </message>
    <message>
        <source>Bright yellow that turns brown with age.</source>
        <translation>Jaune vif qui brunit avec l&apos;âge.</translation>
    </message>
    <message>
        <source>African padauk: orange-red, darkens to brown; its dust stains and irritates.</source>
        <translation>Padouk d&apos;Afrique&#xa0;: rouge orangé, fonce vers le brun&#xa0;; sa poussière tache et irrite.</translation>
    </message>
    <message>
        <source>Open pores run through it: a poor end-grain food surface.</source>
        <translation>Des pores ouverts le traversent&#xa0;: une mauvaise surface alimentaire en bois de bout.</translation>
    </message>
    <message>
        <source>Interlocked grain that tears out when planed.</source>
        <translation>Fil contrarié qui s&apos;arrache au rabotage.</translation>
    </message>
    <message>
        <source>Red maple: softer than hard maple.</source>
        <translation>Érable rouge&#xa0;: plus tendre que l&apos;érable dur.</translation>
    </message>
    <message>
        <source>Oily and full of silica; wipe it with a solvent before gluing.</source>
        <translation>Gras et riche en silice&#xa0;; essuyez-le avec un solvant avant de coller.</translation>
    </message>
    <message>
        <source>Splinters easily; its splinters fester.</source>
        <translation>Se fend facilement en échardes&#xa0;; ses échardes s&apos;infectent.</translation>
    </message>
    <message>
        <source>Striped; open pores and interlocked grain.</source>
        <translation>Rubané&#xa0;; pores ouverts et fil contrarié.</translation>
    </message>
    <message>
        <source>A species has no name.</source>
        <translation>Une essence n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>The species &quot;%1&quot; has no colour.</source>
        <translation>L&apos;essence «&#xa0;%1&#xa0;» n&apos;a pas de couleur.</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of the species &quot;%2&quot; is not six hex digits (RRGGBB).</source>
        <translation>La couleur «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est pas formée de six chiffres hexadécimaux (RRGGBB).</translation>
    </message>
    <message>
        <source>The Janka hardness &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>La dureté Janka «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est pas un nombre de 0 ou plus.</translation>
    </message>
    <message>
        <source>The density &quot;%1&quot; of the species &quot;%2&quot; is not a number of 0 or more.</source>
        <translation>La densité «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est pas un nombre de 0 ou plus.</translation>
    </message>
    <message>
        <source>The open pores option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>L&apos;option pores ouverts «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est ni 0 ni 1.</translation>
    </message>
    <message>
        <source>The oily option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>L&apos;option gras «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est ni 0 ni 1.</translation>
    </message>
    <message>
        <source>The irritant option &quot;%1&quot; of the species &quot;%2&quot; is not 0 or 1.</source>
        <translation>L&apos;option irritant «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est ni 0 ni 1.</translation>
    </message>
    <message>
        <source>The price &quot;%1&quot; of the species &quot;%2&quot; is not a number from 0 to 1000000.</source>
        <translation>Le prix «&#xa0;%1&#xa0;» de l&apos;essence «&#xa0;%2&#xa0;» n&apos;est pas un nombre de 0 à 1000000.</translation>
    </message>
    <message>
        <source>A species needs a name.</source>
        <translation>Une essence doit avoir un nom.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; begins or ends with a blank.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» commence ou se termine par un blanc.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>Le nom «&#xa0;%1&#xa0;» contient un caractère (` | ou un saut de ligne) qu&apos;un fichier de projet ne peut pas conserver.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a species of the library.</source>
        <translation>«&#xa0;%1&#xa0;» est le nom d&apos;une essence de la bibliothèque.</translation>
    </message>
    <message>
        <source>The Janka hardness must be a number from 0 to 100000.</source>
        <translation>La dureté Janka doit être un nombre de 0 à 100000.</translation>
    </message>
    <message>
        <source>The density must be a number from 0 to 100000.</source>
        <translation>La densité doit être un nombre de 0 à 100000.</translation>
    </message>
    <message>
        <source>The price must be a number from 0 to 1000000.</source>
        <translation>Le prix doit être un nombre de 0 à 1000000.</translation>
    </message>
    <message>
        <source>The colour is not a colour.</source>
        <translation>La couleur n&apos;est pas une couleur.</translation>
    </message>
    <message>
        <source>The note holds a character (` | or a line break) that a design file cannot keep.</source>
        <translation>La remarque contient un caractère (` | ou un saut de ligne) qu&apos;un fichier de projet ne peut pas conserver.</translation>
    </message>
    <message>
        <source>There is a species &quot;%1&quot; already.</source>
        <translation>Il existe déjà une essence «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There is no species &quot;%1&quot; of your own.</source>
        <translation>Vous n&apos;avez pas d&apos;essence «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>SpeciesTableModel</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yours</source>
        <extracomment>Whose species a row is: the user&apos;s own, or one of the library&apos;s.</extracomment>
        <translation>Personnelle</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Janka (lbf)</source>
        <translation>Janka (lbf)</translation>
    </message>
    <message>
        <source>Density (kg/m³)</source>
        <translation>Densité (kg/m³)</translation>
    </message>
    <message>
        <source>Open pores</source>
        <translation>Pores ouverts</translation>
    </message>
    <message>
        <source>Oily</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Irritant</source>
        <translation>Irritant</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Price per board foot</source>
        <translation>Prix au pied-planche</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Provenance</translation>
    </message>
</context>
<context>
    <name>StripLayoutDialog</name>
    <message>
        <source>Strip Layout</source>
        <translation>Disposition des bandes</translation>
    </message>
    <message>
        <source>Turned strips:</source>
        <translation>Bandes pivotées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Clear Turned Strips</source>
        <translation>&amp;Effacer les bandes pivotées</translation>
    </message>
    <message>
        <source>&amp;Slide:</source>
        <translation>&amp;Décalage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Amount:</source>
        <translation>&amp;Valeur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TemplateGallery</name>
    <message>
        <source>New from Template</source>
        <translation>Nouveau à partir d&apos;un modèle</translation>
    </message>
</context>
<context>
    <name>UndoLimitController</name>
    <message>
        <source>A new limit applies from the next New or Open.
Steps kept for Undo (0 keeps every step):</source>
        <translation>Une nouvelle limite s&apos;applique à partir du prochain Nouveau ou Ouvrir.
Étapes conservées pour Annuler (0 conserve toutes les étapes)&#xa0;:</translation>
    </message>
    <message>
        <source>Steps kept for Undo (0 keeps every step):</source>
        <translation>Étapes conservées pour Annuler (0 conserve toutes les étapes)&#xa0;:</translation>
    </message>
    <message>
        <source>Undo Limit</source>
        <translation>Limite d&apos;annulation</translation>
    </message>
    <message>
        <source>The undo limit must be a whole number of steps, 0 or more: &quot;%1&quot; is not.</source>
        <translation>La limite d&apos;annulation doit être un nombre entier d&apos;étapes, 0 ou plus&#xa0;: «&#xa0;%1&#xa0;» n&apos;en est pas un.</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Measurements in</source>
        <translation>Mesures en</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Pouces</translation>
    </message>
    <message>
        <source>&amp;Millimetres</source>
        <translation>&amp;Millimètres</translation>
    </message>
    <message>
        <source>Millimetres to inches</source>
        <translation>Des millimètres aux pouces</translation>
    </message>
    <message>
        <source>Nearest 1/&amp;64 in</source>
        <translation>Au 1/&amp;64 in le plus proche</translation>
    </message>
    <message>
        <source>&amp;4 decimals</source>
        <translation>&amp;4 décimales</translation>
    </message>
</context>
<context>
    <name>View3dController</name>
    <message>
        <source>PNG files (%1)</source>
        <translation>Fichiers PNG (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>There is not enough memory to draw the picture.</source>
        <translation>La mémoire ne suffit pas pour dessiner l&apos;image.</translation>
    </message>
</context>
<context>
    <name>View3dWindow</name>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Turns the board back to the view it opened with</extracomment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vue 3D</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>&amp;File</source>
        <extracomment>A menu of the menu bar; &quot;&amp;&quot; marks the letter that opens it with Alt</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>New Metric &amp;Design</source>
        <translation>Nouveau projet &amp;métrique</translation>
    </message>
    <message>
        <source>New from Te&amp;mplate...</source>
        <translation>Nouveau à partir d&apos;un mo&amp;dèle...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un projet &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print &amp;Full-Size Drawing...</source>
        <translation>Imprimer le dessin &amp;grandeur nature...</translation>
    </message>
    <message>
        <source>Print S&amp;hop Sheet...</source>
        <translation>Imprimer la fic&amp;he d&apos;atelier...</translation>
    </message>
    <message>
        <source>Expor&amp;t Shop Sheet as PDF...</source>
        <translation>Exporter la fiche d&apos;atelier en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo &amp;Limit...</source>
        <translation>&amp;Limite d&apos;annulation...</translation>
    </message>
    <message>
        <source>&amp;Layers</source>
        <translation>&amp;Lamelles</translation>
    </message>
    <message>
        <source>&amp;Repeat Layers...</source>
        <translation>&amp;Répéter les lamelles...</translation>
    </message>
    <message>
        <source>&amp;Mirror Layers</source>
        <translation>Lamelles en &amp;miroir</translation>
    </message>
    <message>
        <source>Re&amp;verse Layers</source>
        <translation>&amp;Inverser l&apos;ordre des lamelles</translation>
    </message>
    <message>
        <source>Set All &amp;Widths...</source>
        <translation>Largeur de &amp;toutes les lamelles...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>View &gt; Layout: the window as it has always looked</extracomment>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>View &gt; Layout: the window with a toolbar, docks and a layer table</extracomment>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>&amp;Wood Look</source>
        <translation>&amp;Aspect bois</translation>
    </message>
    <message>
        <source>&amp;Oiled Finish</source>
        <translation>Fini &amp;huilé</translation>
    </message>
    <message>
        <source>Fit Boards to &amp;Window</source>
        <translation>Ajuster les planches à la &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Board</source>
        <extracomment>The menu of the finished cutting board</extracomment>
        <translation>&amp;Planche</translation>
    </message>
    <message>
        <source>&amp;Strip Layout...</source>
        <translation>&amp;Disposition des bandes...</translation>
    </message>
    <message>
        <source>Second &amp;Glue-Up...</source>
        <translation>Second &amp;collage...</translation>
    </message>
    <message>
        <source>&amp;Final Board</source>
        <translation>Planche &amp;finale</translation>
    </message>
    <message>
        <source>&amp;3D View</source>
        <translation>Vue &amp;3D</translation>
    </message>
    <message>
        <source>&amp;Units...</source>
        <translation>&amp;Unités...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Cut List...</source>
        <translation>&amp;Fiche de débit...</translation>
    </message>
    <message>
        <source>&amp;Shop Settings...</source>
        <translation>&amp;Réglages de l&apos;atelier...</translation>
    </message>
    <message>
        <source>L&amp;umber...</source>
        <extracomment>Tools &gt; Lumber...: the boards of rough lumber the user has in stock</extracomment>
        <translation>&amp;Bois...</translation>
    </message>
    <message>
        <source>S&amp;pecies...</source>
        <translation>&amp;Essences...</translation>
    </message>
    <message>
        <source>Offer the whole species &amp;library</source>
        <translation>Proposer toute la bib&amp;liothèque d&apos;essences</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
</context>
</TS>
