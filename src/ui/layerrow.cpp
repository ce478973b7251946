#include "ui/layerrow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

#include "model/catalogue.h"
#include "ui/commandbutton.h"
#include "ui/speciesbox.h"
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

LayerRow createlayerrow(QWidget* panel, int i, const QString& woodtype, const QString& width)
{
    const double top = rowtop(i);
    LayerRow row;
    row.number = i;

    row.removebutton = new CommandButton(QStringLiteral("X"), panel);
    row.insertbutton = new CommandButton(QStringLiteral("<"), panel);
    row.insertdrop = new QWidget(panel);
    row.layerobject = new QLabel(QString::number(i), panel);
    row.comboobject = new QComboBox(panel);
    row.widthobject = new QLineEdit(panel);
    row.arrow = new QLabel(panel);

    row.removebutton->setObjectName(indexedname("removebutton", i));
    row.insertbutton->setObjectName(indexedname("insertbutton", i));
    row.insertdrop->setObjectName(indexedname("insertdrop", i));
    row.layerobject->setObjectName(indexedname("layerobject", i));
    row.comboobject->setObjectName(indexedname("comboobject", i));
    row.widthobject->setObjectName(indexedname("widthobject", i));
    row.arrow->setObjectName(indexedname("arrow", i));

    row.layerobject->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    row.layerobject->setGeometry(twipsrect(375, top + 50, 225, 250));

    row.comboobject->setEditable(true);
    row.comboobject->setInsertPolicy(QComboBox::NoInsert);
    // Without the box's own completer a half-typed name stays what the user
    // typed; the species box brings a pop-up that only offers.
    row.comboobject->setCompleter(nullptr);
    row.comboobject->addItems(speciesnames());
    row.comboobject->setMaxVisibleItems(speciescount);
    setupspeciesbox(row.comboobject);
    row.comboobject->setEditText(woodtype);
    const QRect combo = twipsrect(650, top, 1250, 0);
    row.comboobject->setGeometry(combo.x(), combo.y(), combo.width(), row.comboobject->sizeHint().height());

    row.widthobject->setText(width);
    // A framed box would leave no room for its digits at 200 twips high.
    row.widthobject->setFrame(false);
    row.widthobject->setGeometry(twipsrect(1960, top, 500, 200));

    row.removebutton->setGeometry(twipsrect(2550, top + 20, 250, 250));
    row.insertbutton->setGeometry(twipsrect(2900, top - 200, 250, 250));

    // Every other row control takes the pointer where it overlaps a zone.
    row.insertdrop->setGeometry(twipsrect(360, top + 100, 2775, 380));
    row.insertdrop->lower();

    row.arrow->setPixmap(arrowpixmap());
    row.arrow->setScaledContents(true);
    row.arrow->setGeometry(twipsrect(50, top, 255, 300));

    for (QWidget* widget : {static_cast<QWidget*>(row.layerobject), static_cast<QWidget*>(row.comboobject),
                            static_cast<QWidget*>(row.widthobject), static_cast<QWidget*>(row.removebutton),
                            static_cast<QWidget*>(row.insertbutton), row.insertdrop,
                            static_cast<QWidget*>(row.arrow)})
        widget->show();
    return row;
}

void destroylayerrow(LayerRow& row)
{
    for (QWidget* widget : {static_cast<QWidget*>(row.layerobject), static_cast<QWidget*>(row.comboobject),
                            static_cast<QWidget*>(row.widthobject), static_cast<QWidget*>(row.removebutton),
                            static_cast<QWidget*>(row.insertbutton), row.insertdrop,
                            static_cast<QWidget*>(row.arrow)}) {
        if (!widget)
            continue;
        widget->hide();
        widget->blockSignals(true);
        widget->setObjectName(QString());
        widget->deleteLater();
    }
    row = LayerRow();
}
