#include "ui/editing/editingcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "model/unitconversion.h"
#include "ui/document/designdocument.h"
#include "ui/editing/designhistory.h"
#include "ui/editing/editboxwatcher.h"
#include "ui/editing/measurementconversion.h"
#include "ui/editing/returnkeyfilter.h"
#include "ui/layers/layerrow.h"
#include "ui/layers/layerrowview.h"

namespace {

int checkValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    case Qt::Unchecked:
        break;
    }
    return 0;
}

} // namespace

EditingController::EditingController(DesignDocument& document, QWidget* window, QObject* parent)
    : QObject(parent), m_document(document), m_window(window)
{
    m_returnKeys = new ReturnKeyFilter(this);
    m_editBoxes = new EditBoxWatcher(this);
    m_conversion = new MeasurementConversion(this);
    // The window's own focus: a command may come from another window (the
    // Cut List's Use This Length) while the box keeps it here.
    m_document.setTypingSettle([this] { convertMeasurement(m_window->focusWidget()); });

    connect(m_returnKeys, &ReturnKeyFilter::returnPressed, this, [this](QWidget* box) {
        convertMeasurement(box);
        m_document.history().commitEdit();
        m_document.regenerate();
    });
    connect(m_editBoxes, &EditBoxWatcher::left, this, &EditingController::boxLeft);
}

void EditingController::watchField(QLineEdit* box, QString Design::*member, const QString& step)
{
    watchMeasurement(box, [this, box, member, step](const QString& text) {
        m_document.editTyping(step, box, [member, &text](Design& design) { design.*member = text; });
    });
    m_returnKeys->watch(box);
    m_editBoxes->watch(box);
}

void EditingController::watchOption(QCheckBox* box, int Design::*member, const QString& step)
{
    connect(box, &QCheckBox::clicked, this, [this, box, member, step] {
        // Only a file dims a box; a click leaves it two-state again, so
        // the user's clicks only ever tick and untick it.
        box->setTristate(false);
        m_document.history().apply(step, [box, member](Design& design) { design.*member = checkValue(box); });
        m_document.regenerate();
    });
}

void EditingController::watchRows(LayerRowView& rows)
{
    m_rows = &rows;
    // The typing in one box is one step; a choice from the list is a step at once.
    connect(&rows, &LayerRowView::speciesEdited, this, [this](int i, QComboBox* species, const QString& text) {
        if (i < 1 || i > m_document.design().layerCount())
            return;
        //: The name of an undo step: a new wood type chosen or typed for a layer
        m_document.history().edit(tr("Wood Type of Layer %1").arg(i), species,
                                  [i, &text](Design& design) { design.layers[i - 1].woodType = text; });
        m_document.regenerate();
    });
    connect(&rows, &LayerRowView::speciesChosen, this, [this] { m_document.history().commitEdit(); });
    connect(&rows, &LayerRowView::widthEdited, this, [this](int, QLineEdit* width, const QString& text) {
        if (const auto typed = m_measurementBoxes.constFind(width); typed != m_measurementBoxes.cend())
            (*typed)(typedText(width, text));
    });
}

void EditingController::watchRow(const LayerRow& row)
{
    // A width box writes into the layer of the row it stands for when the
    // text comes, typed or converted from a fraction as it commits.
    QLineEdit* width = row.widthBox;
    m_measurementBoxes.insert(width, [this, width](const QString& text) {
        const int i = m_rows ? m_rows->rowof(width) : 0;
        if (i < 1 || i > m_document.design().layerCount())
            return;
        //: The name of an undo step: typing in a layer's width box
        m_document.editTyping(tr("Width of Layer %1").arg(i), width,
                              [i, &text](Design& design) { design.layers[i - 1].width = text; });
    });
    m_returnKeys->watch(row.speciesBox);
    m_returnKeys->watch(row.widthBox);
    m_editBoxes->watch(row.speciesBox);
    m_editBoxes->watch(row.widthBox);
}

void EditingController::forgetRow(const LayerRow& row)
{
    m_measurementBoxes.remove(row.widthBox);
}

void EditingController::passKeysToWindow(const QList<QKeySequence>& keys)
{
    m_editBoxes->handToWindow(keys);
}

void EditingController::stopWatching()
{
    m_editBoxes->blockSignals(true);
}

void EditingController::watchMeasurement(QLineEdit* box, std::function<void(const QString&)> typed)
{
    connect(box, &QLineEdit::textEdited, this,
            [this, box, typed](const QString& text) { typed(typedText(box, text)); });
    m_measurementBoxes.insert(box, std::move(typed));
}

QString EditingController::typedText(QLineEdit* box, const QString& text) const
{
    if (m_document.design().unit != LengthUnit::Millimetres)
        return text;
    const QString pointed = withDecimalPoint(text);
    if (pointed != text) {
        // The same length: the cursor stays where the comma was typed.
        const int cursor = box->cursorPosition();
        const QSignalBlocker blocker(box);
        box->setText(pointed);
        box->setCursorPosition(cursor);
    }
    return pointed;
}

void EditingController::convertMeasurement(QWidget* box)
{
    auto* edit = qobject_cast<QLineEdit*>(box);
    const auto typed = m_measurementBoxes.constFind(box);
    if (!edit || typed == m_measurementBoxes.cend())
        return;
    const std::optional<QString> converted = m_conversion->converted(edit->text(), m_document.design().unit);
    if (!converted)
        return;
    // Written as if typed: it joins the box's own typing, so that the typing
    // and its conversion are one step.
    {
        const QSignalBlocker blocker(edit);
        edit->setText(*converted);
    }
    (*typed)(*converted);
}

void EditingController::boxLeft(QWidget* box)
{
    convertMeasurement(box);
    if (m_document.history().pendingSource() != box)
        return;
    // A species box has redrawn at every keystroke already.
    if (m_document.history().commitEdit() && !qobject_cast<QComboBox*>(box))
        m_document.regenerate();
}
