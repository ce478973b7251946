/*
 * Lets the user edit the strip layout and the second glue-up in two form dialogs. Each constructor
 * fills its boxes from a choice and keeps a copy of it; choice() starts from that copy and
 * overwrites the parts that have a box, and the design itself is not touched here. The helpers at
 * the top build the slide list and the text boxes for both dialogs, and signals from the controls
 * disable the boxes that do not apply.
 */
#include "ui/pattern/patterndialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

#include "ui/widgets/okcancel.h"

namespace {

// The kinds in the order of SlideKind.
QComboBox* slideKindBox(QWidget* parent, const QString& name, SlideKind kind)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    //: The slide of the strips: none, every other strip by half (like bricks), each strip a step further.
    box->addItems({QCoreApplication::translate("PatternDialogs", "None"),
                   QCoreApplication::translate("PatternDialogs", "Brick"),
                   QCoreApplication::translate("PatternDialogs", "Step")});
    // The index is the number behind the enum value, so the items above must keep the order of
    // SlideKind, counted from 0; a new kind needs its item at the matching place.
    box->setCurrentIndex(int(kind));
    return box;
}

SlideKind kindOf(const QComboBox* box)
{
    // The reverse of slideKindBox(). It relies on an item being selected, as an index of -1 would
    // name no kind.
    return SlideKind(box->currentIndex());
}

// A box the last run failed on wears the main window's red frame, with the
// cause as its tooltip.
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, const QString& cause)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    if (!cause.isEmpty()) {
        // The QLineEdit selector limits the border to the box; a bare border rule would reach its
        // tooltip as well.
        box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid red; }"));
        box->setToolTip(cause);
    }
    return box;
}

// Beyond this many the list is cut short, so that the dialog keeps its size.
constexpr qsizetype shownStrips = 40;

// Lists the strip numbers separated by commas. Up to 40 strips appear in full; with 45 the first
// 40 are followed by ", ... (45 strips in all)".
QString turnedStripsText(const QList<int>& strips)
{
    if (strips.isEmpty())
        //: No strip is turned.
        return QCoreApplication::translate("PatternDialogs", "none");
    QStringList numbers;
    numbers.reserve(std::min(strips.size(), shownStrips));
    // first() must not be asked for more elements than the list has, hence the minimum.
    for (const int k : strips.first(std::min(strips.size(), shownStrips)))
        numbers.append(QString::number(k));
    QString text = numbers.join(QStringLiteral(", "));
    if (strips.size() > shownStrips)
        text += QCoreApplication::translate("PatternDialogs", ", ... (%1 strips in all)").arg(strips.size());
    return text;
}

} // namespace

StripLayoutDialog::StripLayoutDialog(const StripLayoutChoice& shown, QWidget* parent) : QDialog(parent), m_shown(shown)
{
    setObjectName(QStringLiteral("striplayoutdialog"));
    setWindowTitle(tr("Strip Layout"));
    auto* form = new QFormLayout(this);
    auto* turned = new QLabel(turnedStripsText(shown.turnedStrips), this);
    turned->setObjectName(QStringLiteral("turnedstrips"));
    turned->setWordWrap(true);
    turned->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Turned strips:"), turned);
    m_clear = new QCheckBox(tr("&Clear Turned Strips"), this);
    m_clear->setObjectName(QStringLiteral("clearturnedstrips"));
    m_clear->setChecked(shown.clearTurnedStrips);
    // Without turned strips there is nothing to clear.
    m_clear->setEnabled(!shown.turnedStrips.isEmpty());
    form->addRow(QString(), m_clear);
    m_kind = slideKindBox(this, QStringLiteral("slidekind"), shown.slide.kind);
    form->addRow(tr("&Slide:"), m_kind);
    m_amount = textBox(this, QStringLiteral("slideamount"), shown.slide.amount, shown.amountCause);
    form->addRow(tr("&Amount:"), m_amount);
    form->addRow(okCancelButtons(this, QStringLiteral("striplayoutbuttons")));

    // A disabled box keeps its text, so going to None and back loses nothing. choice() returns
    // that text even for None, and applyStripLayout() is what drops it.
    const auto enable = [this] { m_amount->setEnabled(kindOf(m_kind) != SlideKind::None); };
    connect(m_kind, &QComboBox::currentIndexChanged, this, enable);
    // The kind was set before the connection was made, so the first state has to be worked out by
    // hand.
    enable();
}

StripLayoutChoice StripLayoutDialog::choice() const
{
    // The copy carries along what has no box to edit it: the turned strips and the cause of the
    // failure.
    StripLayoutChoice chosen = m_shown;
    chosen.clearTurnedStrips = m_clear->isChecked();
    chosen.slide = {kindOf(m_kind), m_amount->text()};
    return chosen;
}

SecondGlueUpDialog::SecondGlueUpDialog(const SecondGlueUpChoice& shown, QWidget* parent)
    : QDialog(parent), m_shown(shown)
{
    setObjectName(QStringLiteral("secondglueupdialog"));
    setWindowTitle(tr("Second Glue-Up"));
    auto* form = new QFormLayout(this);
    m_on = new QCheckBox(tr("&Glue Up a Second Time"), this);
    m_on->setObjectName(QStringLiteral("secondglueup"));
    m_on->setChecked(shown.on);
    form->addRow(m_on);
    m_ripThickness =
        textBox(this, QStringLiteral("secondripthickness"), shown.second.ripThickness, shown.ripThicknessCause);
    form->addRow(tr("Second &Ripping Thickness:"), m_ripThickness);
    m_turn = new QCheckBox(tr("&Turn Every Other Strip"), this);
    m_turn->setObjectName(QStringLiteral("secondturn"));
    // Only a turn of 1 checks the box, and choice() gives back 1 or 0, so another value would come
    // back as 0.
    m_turn->setChecked(shown.second.turn == 1);
    form->addRow(QString(), m_turn);
    m_kind = slideKindBox(this, QStringLiteral("secondslidekind"), shown.second.slide.kind);
    form->addRow(tr("&Slide:"), m_kind);
    m_amount = textBox(this, QStringLiteral("secondslideamount"), shown.second.slide.amount, shown.amountCause);
    form->addRow(tr("&Amount:"), m_amount);
    form->addRow(okCancelButtons(this, QStringLiteral("secondglueupbuttons")));

    connect(m_on, &QCheckBox::toggled, this, &SecondGlueUpDialog::enableFields);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &SecondGlueUpDialog::enableFields);
    enableFields();
}

void SecondGlueUpDialog::enableFields()
{
    // Switching off only disables the boxes. Their values stay and are still returned by choice(),
    // but applySecondGlueUp() ignores them while the choice is off. The amount needs two
    // conditions: the glue-up on and a slide other than None.
    const bool on = m_on->isChecked();
    m_ripThickness->setEnabled(on);
    m_turn->setEnabled(on);
    m_kind->setEnabled(on);
    m_amount->setEnabled(on && kindOf(m_kind) != SlideKind::None);
}

SecondGlueUpChoice SecondGlueUpDialog::choice() const
{
    // Starts from the values shown, so the causes and whatever else has no box come back
    // unchanged.
    SecondGlueUpChoice chosen = m_shown;
    chosen.on = m_on->isChecked();
    chosen.second.ripThickness = m_ripThickness->text();
    chosen.second.turn = m_turn->isChecked() ? 1 : 0;
    chosen.second.slide = {kindOf(m_kind), m_amount->text()};
    return chosen;
}
