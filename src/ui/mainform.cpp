#include "ui/mainform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "model/catalogue.h"
#include "model/design.h"
#include "render/regenerate.h"
#include "ui/widgets/boardimage.h"
#include "ui/widgets/commandbutton.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/fieldcontrols.h"
#include "ui/widgets/panelscrollbar.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/uifonts.h"

namespace {

// The thickness of the two window scroll bars.
constexpr double windowBarThickness = 255;

template <typename W>
W* placed(W* widget, const char* name, double left, double top, double width, double height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
                  double height)
{
    auto* label = placed(new QLabel(caption, parent), name, left, top, width, height);
    // Captions start at the top left and wrap at word boundaries.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    return placed(new QLineEdit(parent), name, left, top, width, height);
}

CommandButton* makeButton(QWidget* parent, const char* name, const QString& caption, double left, double top,
                          double width, double height)
{
    return placed(new CommandButton(caption, parent), name, left, top, width, height);
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
                     double height)
{
    return placed(new QCheckBox(caption, parent), name, left, top, width, height);
}

// The settings boxes' width, and the narrower one of a millimetre design,
// which leaves room for the unit before the layer buttons.
constexpr double settingsBoxWidth = 975;
constexpr double metricSettingsBoxWidth = 780;

// A unit label beside a measurement box, in line with its text; hidden until
// a millimetre design shows.
QLabel* makeUnitLabel(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    QLabel* label = makeLabel(parent, name, QCoreApplication::translate("MainForm", "mm"), left, top, width, height);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->hide();
    return label;
}

void buildSettings(MainForm& form)
{
    //: The thickness of the wood the layers are glued up from
    makeLabel(form.panel, controlnames::thicknessLabel, QCoreApplication::translate("MainForm", "Thickness:"), 120, 285,
              975, 255);
    form.thickness = makeEdit(form.panel, controlnames::thickness, 1080, 240, settingsBoxWidth, 285);
    //: The length of the boards the layers are cut from
    makeLabel(form.panel, controlnames::lengthLabel, QCoreApplication::translate("MainForm", "Length:"), 240, 645, 735,
              255);
    form.length = makeEdit(form.panel, controlnames::length, 1080, 600, settingsBoxWidth, 285);
    //: The width of the cut the saw blade makes
    makeLabel(form.panel, controlnames::kerfLabel, QCoreApplication::translate("MainForm", "Blade Kerf:"), 120, 1005,
              975, 255);
    form.kerf = makeEdit(form.panel, controlnames::kerf, 1080, 960, settingsBoxWidth, 285);
    const double unitLeft = 1080 + metricSettingsBoxWidth + 30;
    const double unitWidth = 2280 - 15 - unitLeft; // up to the Add button
    form.unitLabels[0] = makeUnitLabel(form.panel, controlnames::thicknessUnit, unitLeft, 240, unitWidth, 285);
    form.unitLabels[1] = makeUnitLabel(form.panel, controlnames::lengthUnit, unitLeft, 600, unitWidth, 285);
    form.unitLabels[2] = makeUnitLabel(form.panel, controlnames::kerfUnit, unitLeft, 960, unitWidth, 285);
}

void buildCommands(MainForm& form)
{
    form.addLayer = makeButton(form.panel, controlnames::addLayer,
                               QCoreApplication::translate("MainForm", "Add Additional Layer"), 2280, 480, 1215, 495);
    form.removeLayer = makeButton(form.panel, controlnames::removeLayer,
                                  QCoreApplication::translate("MainForm", "Remove Last Layer"), 3600, 480, 1335, 495);
    form.removeLayer->setEnabled(false);
    //: The button that draws the boards; the stretched letters are a cheerful shout
    form.generate =
        makeButton(form.panel, controlnames::generate,
                   QCoreApplication::translate("MainForm", "LET'S MAKE A CUTTIIING BOAAARD!!"), 5160, 120, 2775, 855);
    form.generate->setFont(uiFont(Face::Arial, 9.75, true));
}

void buildLayerList(MainForm& form)
{
    const QFont heading = uiFont(Face::SansSerif, 9.75, true);
    //: Heading of the layer list: the number of a layer
    makeLabel(form.panel, controlnames::layerNumberHeading, QCoreApplication::translate("MainForm", "Layer #"), 120,
              1365, 615, 255)
        ->setFont(heading);
    makeLabel(form.panel, controlnames::woodTypeHeading, QCoreApplication::translate("MainForm", "Wood Type"), 840,
              1365, 855, 255)
        ->setFont(heading);
    //: Heading of the layer list: the width of each layer
    makeLabel(form.panel, controlnames::widthHeading, QCoreApplication::translate("MainForm", "Width"), 1920, 1365, 615,
              255)
        ->setFont(heading);
    form.unitLabels[3] = makeUnitLabel(form.panel, controlnames::widthUnit, 2550, 1365, 330, 255);
    form.unitLabels[3]->setAlignment(Qt::AlignLeft | Qt::AlignTop); // on the headings' line

    // The zone above row 1: present and unseen, beneath everything it overlaps.
    form.firstDropZone = placed(new QWidget(form.panel), controlnames::firstDropZone, 0, 1440, 3135, 300);
    form.firstDropZone->lower();

    // The drop marker: a blue line two pixels thick, hidden until a drag.
    form.dropMarker = new QWidget(form.panel);
    form.dropMarker->setObjectName(QLatin1String(controlnames::dropMarker));
    const QRect marker = twipsRect(360, 2520, 2655, 15);
    form.dropMarker->setGeometry(marker.x(), marker.y(), marker.width(), 2);
    QPalette blue = form.dropMarker->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    form.dropMarker->setPalette(blue);
    form.dropMarker->setAutoFillBackground(true);
    // The pointer looks through the line to the zone or row beneath it.
    form.dropMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
    form.dropMarker->hide();
}

void buildMiddleColumn(MainForm& form)
{
    auto* edgeFrame = placed(new QGroupBox(QCoreApplication::translate("MainForm", "Final Dimensions"), form.panel),
                             controlnames::edgeGrainFrame, 3240, 1440, 1815, 1455);
    //: The finished edge-grain board; its figure follows
    form.resultLabels[0] = makeLabel(edgeFrame, controlnames::edgeGrainLength,
                                     QCoreApplication::translate("MainForm", "Length = "), 120, 360, 1335, 255);
    form.resultLabels[1] = makeLabel(edgeFrame, controlnames::edgeGrainWidth,
                                     QCoreApplication::translate("MainForm", "Width = "), 120, 720, 1335, 255);
    form.resultLabels[2] = makeLabel(edgeFrame, controlnames::edgeGrainThickness,
                                     QCoreApplication::translate("MainForm", "Thickness = "), 120, 1080, 1335, 255);

    auto* materials =
        placed(new QGroupBox(QCoreApplication::translate("MainForm", "Materials List (Widths)"), form.panel),
               controlnames::materialsFrame, 3240, 3120, 1815, 3615);
    for (int k = 0; k < speciesCount; ++k) {
        const QByteArray name = materialsLineName(k).toLatin1();
        // Each species keeps its own line; the list is never closed up.
        form.materialLabels[std::size_t(k)] =
            makeLabel(materials, name.constData(), QString(), 120, 360 + 360.0 * k, 1575, 255);
        form.materialLabels[std::size_t(k)]->hide();
    }

    auto* endFrame = placed(new QGroupBox(QCoreApplication::translate("MainForm", "Final Dimensions"), form.panel),
                            controlnames::endGrainFrame, 3240, 7440, 1695, 1695);
    //: The finished end-grain board; its figure follows
    form.resultLabels[3] = makeLabel(endFrame, controlnames::endGrainLength,
                                     QCoreApplication::translate("MainForm", "Length ="), 120, 360, 1455, 255);
    form.resultLabels[4] = makeLabel(endFrame, controlnames::endGrainWidth,
                                     QCoreApplication::translate("MainForm", "Width = "), 120, 840, 1455, 255);
    form.resultLabels[5] = makeLabel(endFrame, controlnames::endGrainThickness,
                                     QCoreApplication::translate("MainForm", "Thickness ="), 120, 1320, 1455, 255);
}

void buildViews(MainForm& form)
{
    makeLabel(form.panel, controlnames::viewingScaleLabel, QCoreApplication::translate("MainForm", "Viewing Scale:"),
              8640, 120, 1095, 255);
    form.viewingScale =
        placed(new QScrollBar(Qt::Horizontal, form.panel), controlnames::viewingScale, 8160, 360, 2415, 255);
    form.viewingScale->setRange(0, 1000);
    form.viewingScale->setSingleStep(50);
    form.viewingScale->setPageStep(100);
    form.viewingScale->setValue(300);
    // Redrawing follows the thumb's release, not every step of a drag.
    form.viewingScale->setTracking(false);
    form.viewingScaleLabel = makeLabel(form.panel, controlnames::viewingScaleValue, QString(), 10680, 360, 615, 255);
    form.blackBorders =
        makeCheck(form.panel, controlnames::blackBorders,
                  QCoreApplication::translate("MainForm", "Enable black borders?"), 8640, 840, 2055, 255);

    const QFont title = uiFont(Face::ArialBlack, 14.25, true);
    QLabel* edgeTitle =
        makeLabel(form.panel, controlnames::edgeGrainTitle,
                  QCoreApplication::translate("MainForm", "Edge-Grain Cutting Board"), 5040, 1150, 4455, 495);
    edgeTitle->setFont(title);
    edgeTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    form.exportEdgeGrain = makeButton(form.panel, controlnames::exportEdgeGrain,
                                      QCoreApplication::translate("MainForm", "Export As .jpg"), 9960, 1200, 1455, 375);

    form.edgeGrainPlace = placed(new QWidget(form.panel), controlnames::edgeGrainPlace, 5280, 1680, 6135, 3615);
    form.edgeGrainPlace->hide();
    form.edgeGrainPicture = placed(new BoardImage(BoardView::EdgeGrain, form.panel), controlnames::edgeGrainPicture,
                                   8760, 4080, 2175, 1335);

    const QFont message = uiFont(Face::SansSerif, 13.5);
    form.addLayersMessage =
        makeLabel(form.panel, controlnames::addLayersMessage,
                  QCoreApplication::translate("MainForm", "Add layers first before I can make your cutting board  :)"),
                  7200, 3120, 3855, 855);
    form.addLayersMessage->setFont(message);
    form.addLayersMessage->hide();
    form.numberMessage =
        makeLabel(form.panel, controlnames::numberMessage,
                  QCoreApplication::translate("MainForm", "Please put a number in the box(es)"), 7680, 4800, 3015, 735);
    form.numberMessage->setFont(message);
    form.numberMessage->hide();

    form.endGrainTitle =
        makeLabel(form.panel, controlnames::endGrainTitle,
                  QCoreApplication::translate("MainForm", "End-Grain Cutting Board"), 5040, 5520, 4335, 495);
    form.endGrainTitle->setFont(title);
    form.endGrainTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    form.exportEndGrain = makeButton(form.panel, controlnames::exportEndGrain,
                                     QCoreApplication::translate("MainForm", "Export As .jpg"), 9960, 5520, 1455, 375);

    form.endGrainPlace = placed(new QWidget(form.panel), controlnames::endGrainPlace, 5280, 6120, 6255, 3975);
    form.endGrainPlace->hide();
    form.endGrainPicture =
        placed(new BoardImage(BoardView::EndGrain, form.panel), controlnames::endGrainPicture, 8880, 6000, 2055, 1095);

    // The messages stand over the pictures, on the window's own background.
    for (QLabel* label : {form.addLayersMessage, form.numberMessage}) {
        label->setAutoFillBackground(true);
        label->raise();
    }
}

void buildEndGrainSection(MainForm& form)
{
    //: CB: cutting board
    auto* heading = makeLabel(form.panel, controlnames::endGrainHeading,
                              QCoreApplication::translate("MainForm", "End-Grain CB Properties"), 120, 6960, 3855, 375);
    heading->setFont(uiFont(Face::Arial, 9.75, true, true));
    //: How thick the strips are ripped from the glued-up board on the table saw
    auto* rip = makeLabel(form.panel, controlnames::ripThicknessLabel,
                          QCoreApplication::translate("MainForm", "Ripping Thickness:"), 120, 7440, 1455, 255);
    form.ripThickness = makeEdit(form.panel, controlnames::ripThickness, 1560, 7560, 855, 285);
    form.unitLabels[4] = makeUnitLabel(form.panel, controlnames::ripThicknessUnit, 2445, 7560, 330, 285);
    auto* fence = makeLabel(form.panel, controlnames::fenceSettingLabel,
                            QCoreApplication::translate("MainForm", "(Fence Setting)"), 240, 7680, 1335, 255);
    form.flipStrips =
        makeCheck(form.panel, controlnames::flipStrips,
                  QCoreApplication::translate("MainForm", "Flip Every Other Strip?"), 600, 8040, 2055, 375);
    const QFont figures = uiFont(Face::SansSerif, 9.75);
    form.resultLabels[8] =
        makeLabel(form.panel, controlnames::leftoverStripWidth,
                  QCoreApplication::translate("MainForm", "Width of Leftover Strip ="), 120, 8640, 2655, 255);
    form.showLeftoverStrip =
        makeCheck(form.panel, controlnames::showLeftoverStrip,
                  QCoreApplication::translate("MainForm", "Show Leftover Strip?"), 600, 9000, 1935, 255);
    form.resultLabels[7] =
        makeLabel(form.panel, controlnames::bladeWaste,
                  QCoreApplication::translate("MainForm", "Amount wasted from blade ="), 120, 9360, 3135, 255);
    form.resultLabels[6] =
        makeLabel(form.panel, controlnames::stripCount,
                  QCoreApplication::translate("MainForm", "# of strips able to be cut = "), 240, 9720, 2775, 255);
    for (std::size_t k = 6; k < 9; ++k)
        form.resultLabels[k]->setFont(figures);

    form.endGrainSection = {{heading, 6960},
                            {rip, 7440},
                            {form.ripThickness, 7560},
                            {form.unitLabels[4], 7560},
                            {fence, 7680},
                            {form.flipStrips, 8040},
                            {form.resultLabels[8], 8640},
                            {form.showLeftoverStrip, 9000},
                            {form.resultLabels[7], 9360},
                            {form.resultLabels[6], 9720}};
}

void buildScrollBars(MainForm& form, QWidget* client)
{
    // Children of the client area, over the panel that they slide.
    form.hScroll = new PanelScrollBar(Qt::Horizontal, client);
    form.hScroll->setObjectName(QLatin1String(controlnames::hScroll));
    form.hScroll->setGeometry(0, twips(startClientHeight), twips(startClientWidth), twips(windowBarThickness));
    form.vScroll = new PanelScrollBar(Qt::Vertical, client);
    form.vScroll->setObjectName(QLatin1String(controlnames::vScroll));
    form.vScroll->setGeometry(twips(startClientWidth), 0, twips(windowBarThickness), twips(startClientHeight));
}

void fitCaptions(MainForm& form)
{
    for (QWidget* widget : form.panel->findChildren<QWidget*>())
        fitCaption(widget);
    // The three column headings read as one line: all at the smallest size.
    const QList<QWidget*> headings = {form.panel->findChild<QWidget*>(QLatin1String(controlnames::layerNumberHeading)),
                                      form.panel->findChild<QWidget*>(QLatin1String(controlnames::woodTypeHeading)),
                                      form.panel->findChild<QWidget*>(QLatin1String(controlnames::widthHeading))};
    int headingSize = headings.front()->font().pixelSize();
    for (const QWidget* heading : headings)
        headingSize = std::min(headingSize, heading->font().pixelSize());
    for (QWidget* heading : headings) {
        QFont font = heading->font();
        font.setPixelSize(headingSize);
        heading->setFont(font);
    }
}

void chainTabOrder(MainForm& form)
{
    // Tab goes through the window as a person reads it; the layer rows join
    // between the kerf and the ripping thickness (the row view chains them).
    QWidget* previous = nullptr;
    for (QWidget* widget :
         std::initializer_list<QWidget*> {form.thickness, form.length, form.kerf, form.ripThickness, form.flipStrips,
                                          form.showLeftoverStrip, form.blackBorders, form.viewingScale, form.addLayer,
                                          form.removeLayer, form.generate, form.exportEdgeGrain, form.exportEndGrain}) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
        // Controls that act at once take the focus by Tab only: a click on
        // one leaves the box being typed in as it is, and the action that
        // takes its text as a step redraws once, not twice.
        if (!qobject_cast<QLineEdit*>(widget))
            widget->setFocusPolicy(Qt::TabFocus);
    }
}

Qt::CheckState checkState(int value)
{
    switch (value) {
    case 1:
        return Qt::Checked;
    case 2:
        return Qt::PartiallyChecked; // only a design file sets it; draws as off
    default:
        return Qt::Unchecked;
    }
}

void showText(QLineEdit* edit, const QString& text)
{
    // Rewriting an unchanged text would only move the user's cursor.
    if (edit->text() != text) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
}

} // namespace

MainForm buildMainForm(QWidget* client)
{
    MainForm form;
    form.panel = new QWidget(client);
    form.panel->setObjectName(QLatin1String(controlnames::panel));
    form.panel->setAutoFillBackground(true);
    // A plain face that grows with the pictures: a new size repaints only
    // what it uncovers, not every control on it.
    form.panel->setAttribute(Qt::WA_StaticContents);
    buildSettings(form);
    buildCommands(form);
    buildLayerList(form);
    buildMiddleColumn(form);
    buildViews(form);
    buildEndGrainSection(form);
    buildScrollBars(form, client);
    fitCaptions(form);
    chainTabOrder(form);
    for (std::size_t k = 0; k < form.resultLabels.size(); ++k) {
        form.resultFonts[k] = form.resultLabels[k]->font();
        form.materialFonts[k] = form.materialLabels[k]->font();
    }
    return form;
}

void showSettings(MainForm& form, const Design& design)
{
    showText(form.thickness, design.thickness);
    showText(form.length, design.length);
    showText(form.kerf, design.kerf);
    showText(form.ripThickness, design.ripThickness);
    for (auto [box, value] :
         {std::pair {form.flipStrips, design.flipEveryOtherStrip}, std::pair {form.blackBorders, design.blackBorders},
          std::pair {form.showLeftoverStrip, design.showLeftoverStrip}}) {
        const QSignalBlocker blocker(box);
        box->setCheckState(checkState(value));
    }
    {
        const QSignalBlocker blocker(form.viewingScale);
        form.viewingScale->setValue(design.viewScale);
    }
    const bool metric = design.unit == LengthUnit::Millimetres;
    for (QLineEdit* box : {form.thickness, form.length, form.kerf})
        box->resize(twips(metric ? metricSettingsBoxWidth : settingsBoxWidth), box->height());
    for (QLabel* label : form.unitLabels)
        label->setVisible(metric);
}

void showRun(MainForm& form, const Regeneration& run)
{
    // The pictures at their natural size from the top left, in the canvases' places.
    const auto evaluation = std::make_shared<const Evaluation>(run.evaluation);
    form.edgeGrainPicture->setPicture(evaluation, run.pixelRatio);
    form.edgeGrainPicture->setGeometry(twipsRect(run.edgeGrainRect));
    form.edgeGrainPlace->setGeometry(twipsRect(run.edgeGrainRect));
    form.endGrainPicture->setPicture(evaluation, run.pixelRatio);
    form.endGrainPicture->setGeometry(twipsRect(run.endGrainRect));
    form.endGrainPlace->setGeometry(twipsRect(run.endGrainRect));

    // A long figure gets a smaller font rather than be cut off by its box.
    // Only what changed is set: an equal text or font would still repaint.
    // The boxes keep their size, so an unchanged text keeps its fitted font.
    const auto showCaption = [](QLabel* label, const QFont& font, const QString& text) {
        if (label->text() == text)
            return;
        label->setText(text);
        fitCaption(label, font);
    };
    for (std::size_t k = 0; k < form.resultLabels.size(); ++k)
        showCaption(form.resultLabels[k], form.resultFonts[k], run.evaluation.texts[k]);
    for (std::size_t k = 0; k < form.materialLabels.size(); ++k) {
        const MaterialsLine& line = run.evaluation.materials[k];
        if (line.visible)
            showCaption(form.materialLabels[k], form.materialFonts[k], line.caption);
        form.materialLabels[k]->setVisible(line.visible);
    }
    form.addLayersMessage->setVisible(run.noLayers);

    form.endGrainTitle->move(form.endGrainTitle->x(), twips(run.endGrainHeadingTop));
    form.exportEndGrain->move(form.exportEndGrain->x(), twips(run.endGrainExportTop));
}
