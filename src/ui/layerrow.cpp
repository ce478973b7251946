#include "ui/layerrow.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

#include "model/catalogue.h"
#include "ui/commandbutton.h"
#include "ui/woodtypebox.h"
#include "ui/twips.h"

namespace {

QString indexedname(const char* family, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i);
}

} // namespace

QStringList speciesnames()
{
    QStringList names;
    for (const Species& species : speciescatalogue())
        names.append(species.name);
    return names;
}

QPixmap arrowpixmap()
{
    QImage image(15, 26, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Two heads joined by a shaft down the middle.
    painter.drawPolygon(QPolygon({QPoint(7, 1), QPoint(13, 8), QPoint(1, 8)}));
    painter.drawPolygon(QPolygon({QPoint(7, 24), QPoint(13, 17), QPoint(1, 17)}));
    painter.drawRect(6, 8, 3, 9);
    painter.end();
    return QPixmap::fromImage(image);
}

LayerRow createlayerrow(QWidget* panel, int i)
{
    LayerRow row;
    row.removebutton = new CommandButton(QStringLiteral("X"), panel);
    row.insertbutton = new CommandButton(QStringLiteral("<"), panel);
    row.insertdrop = new QWidget(panel);
    row.layerobject = new QLabel(panel);
    row.comboobject = new QComboBox(panel);
    row.widthobject = new QLineEdit(panel);
    row.arrow = new QLabel(panel);

    row.layerobject->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    row.comboobject->setEditable(true);
    row.comboobject->setInsertPolicy(QComboBox::NoInsert);
    // Without the box's own completer a half-typed name stays what the user
    // typed; the species box brings a pop-up that only offers.
    row.comboobject->setCompleter(nullptr);
    row.comboobject->addItems(speciesnames());
    row.comboobject->setMaxVisibleItems(speciescount);
    setupwoodtypebox(row.comboobject);

    // A framed box would leave no room for its digits at 200 twips high.
    row.widthobject->setFrame(false);

    // Every other row control takes the pointer where it overlaps a zone.
    row.insertdrop->lower();

    // One picture shared by every handle.
    static const QPixmap arrow = arrowpixmap();
    row.arrow->setPixmap(arrow);
    row.arrow->setScaledContents(true);

    placelayerrow(row, i);
    for (QWidget* widget : rowcontrols(row))
        widget->show();
    return row;
}

std::array<QWidget*, 7> rowcontrols(const LayerRow& row)
{
    return {row.layerobject, row.comboobject, row.widthobject, row.removebutton,
            row.insertbutton, row.insertdrop, row.arrow};
}

QRect rowcontrolplace(int control, int i, int comboheight)
{
    const double top = rowtop(i);
    switch (control) {
    case 0:
        return twipsrect(375, top + 50, 225, 250);
    case 1: {
        const QRect combo = twipsrect(650, top, 1250, 0);
        return QRect(combo.x(), combo.y(), combo.width(), comboheight);
    }
    case 2:
        return twipsrect(1960, top, 500, 200);
    case 3:
        return twipsrect(2550, top + 20, 250, 250);
    case 4:
        return twipsrect(2900, top - 200, 250, 250);
    case 5:
        return twipsrect(360, top + 100, 2775, 380);
    default:
        return twipsrect(50, top, 255, 300);
    }
}

QString rowcontrolname(int control, int i)
{
    static const std::array<QString, 7> names {
        QStringLiteral("Layer %1"),        QStringLiteral("Wood type of layer %1"),
        QStringLiteral("Width of layer %1"), QStringLiteral("Delete layer %1"),
        QStringLiteral("Insert a layer before layer %1"), QStringLiteral("Drop place after layer %1"),
        QStringLiteral("Drag handle of layer %1")};
    return names.at(std::size_t(control)).arg(i);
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
    const QRect room = twipsrect(310, 0, 330, 0);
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

void placelayerrow(LayerRow& row, int i)
{
    row.number = i;
    row.removebutton->setObjectName(indexedname("removebutton", i));
    row.insertbutton->setObjectName(indexedname("insertbutton", i));
    row.insertdrop->setObjectName(indexedname("insertdrop", i));
    row.layerobject->setObjectName(indexedname("layerobject", i));
    row.comboobject->setObjectName(indexedname("comboobject", i));
    row.widthobject->setObjectName(indexedname("widthobject", i));
    row.arrow->setObjectName(indexedname("arrow", i));
    row.layerobject->setText(QString::number(i));

    const std::array<QWidget*, 7> controls = rowcontrols(row);
    const int comboheight = row.comboobject->sizeHint().height();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        controls[k]->setGeometry(rowcontrolplace(int(k), i, comboheight));
        controls[k]->setAccessibleName(rowcontrolname(int(k), i));
    }
    fitnumber(row.layerobject, rowcontrolplace(0, i, comboheight));
}

void destroylayerrow(LayerRow& row)
{
    for (QWidget* widget : rowcontrols(row)) {
        if (!widget)
            continue;
        widget->hide();
        widget->blockSignals(true);
        widget->setObjectName(QString());
        widget->deleteLater();
    }
    row = LayerRow();
}
