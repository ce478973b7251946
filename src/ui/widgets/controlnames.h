#pragma once

// The names the windows' controls go by, as their objectNames: what tests,
// assistive tools and a failure's mark find them by. They are the names the
// program's windows have always had, kept here in one table so that the
// code can call each control what it is.
namespace controlnames {

// The main window and its client area
inline constexpr char mainWindow[] = "Form1";
inline constexpr char client[] = "client";
inline constexpr char panel[] = "Picture3";
inline constexpr char hScroll[] = "HScroll1";
inline constexpr char vScroll[] = "vscroll1";

// The settings
inline constexpr char thicknessLabel[] = "Label1";
inline constexpr char thickness[] = "thickness";
inline constexpr char lengthLabel[] = "Label2";
inline constexpr char length[] = "length";
inline constexpr char kerfLabel[] = "label11";
inline constexpr char kerf[] = "kerf";
// The unit beside each measurement box, shown only in a millimetre design
inline constexpr char thicknessUnit[] = "thicknessunit";
inline constexpr char lengthUnit[] = "lengthunit";
inline constexpr char kerfUnit[] = "kerfunit";
inline constexpr char widthUnit[] = "widthunit";
inline constexpr char ripThicknessUnit[] = "ripthicknessunit";

// The commands
inline constexpr char addLayer[] = "addlayercmd";
inline constexpr char removeLayer[] = "removelayercmd";
inline constexpr char generate[] = "generatecmd2";
inline constexpr char exportEdgeGrain[] = "exportedge";
inline constexpr char exportEndGrain[] = "exportend";

// The layer list: its headings, the zone above row 1 and the drop marker
inline constexpr char layerNumberHeading[] = "Label3";
inline constexpr char woodTypeHeading[] = "Label4";
inline constexpr char widthHeading[] = "Label5";
inline constexpr char firstDropZone[] = "insertdrop(0)";
inline constexpr char dropMarker[] = "insertmarker";
inline constexpr char dragOutline[] = "dragoutline";

// Each layer row's controls, numbered with the row: "comboobject(3)"
inline constexpr char rowRemoveButton[] = "removebutton";
inline constexpr char rowInsertButton[] = "insertbutton";
inline constexpr char rowDropZone[] = "insertdrop";
inline constexpr char rowNumber[] = "layerobject";
inline constexpr char rowSpecies[] = "comboobject";
inline constexpr char rowWidth[] = "widthobject";
inline constexpr char rowHandle[] = "arrow";

// The middle column: the figures and the materials list
inline constexpr char edgeGrainFrame[] = "Frame3(0)";
inline constexpr char edgeGrainLength[] = "Label12";
inline constexpr char edgeGrainWidth[] = "Label13";
inline constexpr char edgeGrainThickness[] = "Label14";
inline constexpr char materialsFrame[] = "Frame1";
inline constexpr char endGrainFrame[] = "Frame3(1)";
inline constexpr char endGrainLength[] = "Label15";
inline constexpr char endGrainWidth[] = "Label16";
inline constexpr char endGrainThickness[] = "Label17";
// The materials lines, one a species in catalogue order: Label21 for the first
inline constexpr char materialsLinePrefix[] = "Label";
inline constexpr int firstMaterialsLine = 21;

// The views
inline constexpr char viewingScaleLabel[] = "Label7";
inline constexpr char viewingScale[] = "scalescroll";
inline constexpr char viewingScaleValue[] = "scalelabel";
inline constexpr char blackBorders[] = "bordercheck";
inline constexpr char edgeGrainTitle[] = "Label6(0)";
inline constexpr char edgeGrainPlace[] = "Picture1";
inline constexpr char edgeGrainPicture[] = "Image1";
inline constexpr char addLayersMessage[] = "Label30";
inline constexpr char numberMessage[] = "Label31";
inline constexpr char endGrainTitle[] = "Label6(1)";
inline constexpr char endGrainPlace[] = "Picture2";
inline constexpr char endGrainPicture[] = "Image2";

// The end-grain section
inline constexpr char endGrainHeading[] = "Label9";
inline constexpr char ripThicknessLabel[] = "Label8";
inline constexpr char ripThickness[] = "ripthickness";
inline constexpr char fenceSettingLabel[] = "Label10";
inline constexpr char flipStrips[] = "flipcheck";
inline constexpr char leftoverStripWidth[] = "Label20";
inline constexpr char showLeftoverStrip[] = "showstrip";
inline constexpr char bladeWaste[] = "Label19";
inline constexpr char stripCount[] = "Label18";

// The menus and their items
inline constexpr char fileMenu[] = "file";
inline constexpr char newDesign[] = "new";
inline constexpr char newMetricDesign[] = "newmetric";
inline constexpr char newFromTemplate[] = "newfromtemplate";
inline constexpr char open[] = "open";
inline constexpr char openRecent[] = "openrecent";
inline constexpr char save[] = "save";
inline constexpr char saveAs[] = "saveas";
inline constexpr char print[] = "print";
inline constexpr char printDrawing[] = "printdrawing";
inline constexpr char printShopSheet[] = "printshopsheet";
inline constexpr char exportShopSheet[] = "exportshopsheet";
inline constexpr char quit[] = "quit";
inline constexpr char editMenu[] = "edit";
inline constexpr char undo[] = "undo";
inline constexpr char redo[] = "redo";
inline constexpr char undoLimit[] = "undolimit";
inline constexpr char layersMenu[] = "layers";
inline constexpr char repeatLayers[] = "repeatlayers";
inline constexpr char mirrorLayers[] = "mirrorlayers";
inline constexpr char reverseLayers[] = "reverselayers";
inline constexpr char setAllWidths[] = "setallwidths";
inline constexpr char viewMenu[] = "view";
inline constexpr char woodLook[] = "woodlook";
inline constexpr char oiledFinish[] = "oiledfinish";
inline constexpr char boardMenu[] = "board";
inline constexpr char stripLayout[] = "striplayout";
inline constexpr char secondGlueUp[] = "secondglueup";
inline constexpr char finalBoard[] = "finalboard";
inline constexpr char view3d[] = "view3d";
inline constexpr char units[] = "units";
inline constexpr char fitBoards[] = "fitboards";
inline constexpr char layoutMenu[] = "layout";
inline constexpr char classicLayout[] = "classiclayout";
inline constexpr char modernLayout[] = "modernlayout";
inline constexpr char toolsMenu[] = "tools";
inline constexpr char cutList[] = "cutlist";
inline constexpr char shopSettings[] = "shopsettings";
inline constexpr char lumber[] = "lumber";
inline constexpr char species[] = "species";
inline constexpr char speciesLibrary[] = "library";
inline constexpr char about[] = "about";

// The modern window: its table, view, docks, menus and commands
inline constexpr char modernWindow[] = "modernwindow";
inline constexpr char layerTable[] = "layertable";
inline constexpr char boardsView[] = "boardsview";
inline constexpr char zoomLabel[] = "zoomlabel";
inline constexpr char modernLayersMenu[] = "modernlayers";
inline constexpr char modernViewMenu[] = "modernview";
inline constexpr char modernToolBar[] = "maintoolbar";
inline constexpr char layersDock[] = "layersdock";
inline constexpr char settingsDock[] = "settingsdock";
inline constexpr char resultsDock[] = "resultsdock";
inline constexpr char boardSettings[] = "boardsettings";
inline constexpr char results[] = "results";
inline constexpr char cutListSummary[] = "cutlistsummary";
inline constexpr char deleteLayers[] = "deletelayers";
inline constexpr char duplicateLayers[] = "duplicatelayers";
inline constexpr char moveLayersUp[] = "movelayersup";
inline constexpr char moveLayersDown[] = "movelayersdown";
inline constexpr char fitView[] = "fitview";
inline constexpr char viewingScaleSize[] = "viewingscalesize";
inline constexpr char zoomIn[] = "zoomin";
inline constexpr char zoomOut[] = "zoomout";
inline constexpr char toolNew[] = "toolnew";
inline constexpr char toolOpen[] = "toolopen";
inline constexpr char toolSave[] = "toolsave";
inline constexpr char toolUndo[] = "toolundo";
inline constexpr char toolRedo[] = "toolredo";
inline constexpr char toolAddLayer[] = "tooladdlayer";
inline constexpr char toolRemoveLayer[] = "toolremovelayer";
inline constexpr char toolStripLayout[] = "toolstriplayout";
inline constexpr char toolSecondGlueUp[] = "toolsecondglueup";
inline constexpr char toolCutList[] = "toolcutlist";
inline constexpr char toolShopSheet[] = "toolshopsheet";
inline constexpr char toolExport[] = "toolexport";
inline constexpr char toolExportEnd[] = "toolexportend";
inline constexpr char exportMenu[] = "exportmenu";
// The final board's figures in the results: "secondresult0" for the first
inline constexpr char secondResultPrefix[] = "secondresult";
// The file dialogs: the design file, the two picture exports, the shop sheet
inline constexpr char designFileDialog[] = "CommonDialog1";
inline constexpr char edgeGrainExportDialog[] = "CommonDialog2";
inline constexpr char endGrainExportDialog[] = "CommonDialog3";
inline constexpr char shopSheetDialog[] = "CommonDialog4";
// The Final Board window's export
inline constexpr char finalBoardExportDialog[] = "finalboardexportdialog";

// The gallery of File > New from Template...: the dialog and its list
inline constexpr char templateGallery[] = "templategallery";
inline constexpr char templateList[] = "templatelist";

// The Plan section of the Cut List window
inline constexpr char wantedLength[] = "wantedlength";
inline constexpr char useThisLength[] = "usethislength";

// The 3D View window
inline constexpr char view3dWindow[] = "view3dwindow";
inline constexpr char board3dView[] = "board3dview";
inline constexpr char reset3d[] = "reset3d";
inline constexpr char export3dPicture[] = "export3d";
inline constexpr char export3dDialog[] = "export3ddialog";

// The About window
inline constexpr char aboutWindow[] = "Form2";
inline constexpr char aboutOk[] = "Command1";

} // namespace controlnames
