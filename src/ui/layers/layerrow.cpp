#include "ui/layers/layerrow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include "model/catalogue.h"
#include "ui/layers/woodtypebox.h"
#include "ui/widgets/commandbutton.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/twips.h"

namespace {

QString indexedName(const char* family, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i);
}

// The handle's picture for a palette: black on white, one picture for every
// handle; a dark palette's text on its base, as white patches down the rows
// would glare on a dark window.
QPixmap handlePicture(const QPalette& palette)
{
    static const QPixmap light = arrowPixmap();
    if (palette.color(QPalette::Window).lightness() >= 128)
        return light;
    static QPixmap dark;
    static QPalette darkPalette;
    const auto same = [&palette](QPalette::ColorRole role) { return darkPalette.color(role) == palette.color(role); };
    if (dark.isNull() || !same(QPalette::Text) || !same(QPalette::Base)) {
        dark = arrowPixmap(palette.color(QPalette::Text), palette.color(QPalette::Base));
        darkPalette = palette;
    }
    return dark;
}

// A drag handle that follows the palette when the desktop changes it.
class HandleLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            setPixmap(handlePicture(palette()));
        QLabel::changeEvent(event);
    }
};

} // namespace

QStringList speciesNames()
{
    QStringList names;
    for (const Species& species : speciesCatalogue())
        names.append(species.name);
    return names;
}

QPixmap arrowPixmap(const QColor& ink, const QColor& paper)
{
    QImage image(15, 26, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // Two heads joined by a shaft down the middle.
    painter.drawPolygon(QPolygon({QPoint(7, 1), QPoint(13, 8), QPoint(1, 8)}));
    painter.drawPolygon(QPolygon({QPoint(7, 24), QPoint(13, 17), QPoint(1, 17)}));
    painter.drawRect(6, 8, 3, 9);
    painter.end();
    return QPixmap::fromImage(image);
}

LayerRow createLayerRow(QWidget* panel, int i)
{
    LayerRow row;
    row.removeButton = new CommandButton(QStringLiteral("X"), panel);
    row.insertButton = new CommandButton(QStringLiteral("<"), panel);
    row.dropZone = new QWidget(panel);
    row.numberLabel = new QLabel(panel);
    row.speciesBox = new QComboBox(panel);
    row.widthBox = new QLineEdit(panel);
    row.arrow = new HandleLabel(panel);

    row.numberLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    row.speciesBox->setEditable(true);
    row.speciesBox->setInsertPolicy(QComboBox::NoInsert);
    // Without the box's own completer a half-typed name stays what the user
    // typed; the species box brings a pop-up that only offers.
    row.speciesBox->setCompleter(nullptr);
    row.speciesBox->addItems(speciesNames());
    row.speciesBox->setMaxVisibleItems(speciesCount);
    setUpWoodTypeBox(row.speciesBox);

    // A framed box would leave no room for its digits at 200 twips high.
    row.widthBox->setFrame(false);

    // Every other row control takes the pointer where it overlaps a zone.
    row.dropZone->lower();

    row.arrow->setPixmap(handlePicture(row.arrow->palette()));
    row.arrow->setScaledContents(true);

    placeLayerRow(row, i);
    for (QWidget* widget : rowControls(row))
        widget->show();
    return row;
}

std::array<QWidget*, 7> rowControls(const LayerRow& row)
{
    return {row.numberLabel, row.speciesBox, row.widthBox, row.removeButton, row.insertButton, row.dropZone, row.arrow};
}

QRect rowControlPlace(int control, int i, int comboHeight)
{
    const double top = rowTop(i);
    switch (control) {
    case 0:
        return twipsRect(375, top + 50, 225, 250);
    case 1: {
        const QRect combo = twipsRect(650, top, 1250, 0);
        return QRect(combo.x(), combo.y(), combo.width(), comboHeight);
    }
    case 2:
        return twipsRect(1960, top, 500, 200);
    case 3:
        return twipsRect(2550, top + 20, 250, 250);
    case 4:
        return twipsRect(2900, top - 200, 250, 250);
    case 5:
        return twipsRect(360, top + 100, 2775, 380);
    default:
        return twipsRect(50, top, 255, 300);
    }
}

QString rowControlName(int control, int i)
{
    // The names assistive tools read out for each control of a row.
    static constexpr std::array<const char*, 7> names {QT_TRANSLATE_NOOP("LayerRow", "Layer %1"),
                                                       QT_TRANSLATE_NOOP("LayerRow", "Wood type of layer %1"),
                                                       QT_TRANSLATE_NOOP("LayerRow", "Width of layer %1"),
                                                       QT_TRANSLATE_NOOP("LayerRow", "Delete layer %1"),
                                                       QT_TRANSLATE_NOOP("LayerRow", "Insert a layer before layer %1"),
                                                       QT_TRANSLATE_NOOP("LayerRow", "Drop place after layer %1"),
                                                       QT_TRANSLATE_NOOP("LayerRow", "Drag handle of layer %1")};
    return QCoreApplication::translate("LayerRow", names.at(std::size_t(control))).arg(i);
}

namespace {

// A number of four or five digits is wider than its place: the label then
// grows to the left over the free room after the drag handle (its right
// edge just before the species box), and its font shrinks as far as the
// number still needs. Smaller numbers keep the place and font they had.
void fitnumber(QLabel* label, const QRect& place)
{
    label->setFont(QFont()); // the panel's font again, for a row used anew
    const QString text = label->text();
    if (text.size() < 4)
        return;
    const QRect room = twipsRect(310, 0, 330, 0);
    label->setGeometry(room.left(), place.top(), room.width(), place.height());
    QFont font = label->font();
    const bool inpixels = font.pointSizeF() <= 0;
    while (QFontMetrics(font).horizontalAdvance(text) > room.width()) {
        if (inpixels ? font.pixelSize() <= 4 : font.pointSizeF() <= 3)
            break;
        if (inpixels)
            font.setPixelSize(font.pixelSize() - 1);
        else
            font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label->setFont(font);
}

} // namespace

void placeLayerRow(LayerRow& row, int i)
{
    row.number = i;
    row.removeButton->setObjectName(indexedName(controlnames::rowRemoveButton, i));
    row.insertButton->setObjectName(indexedName(controlnames::rowInsertButton, i));
    row.dropZone->setObjectName(indexedName(controlnames::rowDropZone, i));
    row.numberLabel->setObjectName(indexedName(controlnames::rowNumber, i));
    row.speciesBox->setObjectName(indexedName(controlnames::rowSpecies, i));
    row.widthBox->setObjectName(indexedName(controlnames::rowWidth, i));
    row.arrow->setObjectName(indexedName(controlnames::rowHandle, i));
    row.numberLabel->setText(QString::number(i));

    const std::array<QWidget*, 7> controls = rowControls(row);
    const int comboHeight = row.speciesBox->sizeHint().height();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        controls[k]->setGeometry(rowControlPlace(int(k), i, comboHeight));
        controls[k]->setAccessibleName(rowControlName(int(k), i));
    }
    fitnumber(row.numberLabel, rowControlPlace(0, i, comboHeight));
}

void destroyLayerRow(LayerRow& row)
{
    for (QWidget* widget : rowControls(row)) {
        if (!widget)
            continue;
        widget->hide();
        widget->blockSignals(true);
        widget->setObjectName(QString());
        widget->deleteLater();
    }
    row = LayerRow();
}
