#include "ui/layers/woodtypebox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>

#include "model/catalogue.h"
#include "model/specieslibrary.h"

namespace {

// The rows of Qt's lists are only as tall as the font's line, which cuts the
// descenders of a small face. This keeps the list's own delegate, and so its
// look in every style, and only gives each row a margin above and below.
class TallRows : public QAbstractItemDelegate
{
public:
    // Takes the place of the view's delegate, which it then owns.
    static void install(QAbstractItemView* view) { view->setItemDelegate(new TallRows(view->itemDelegate(), view)); }

    static constexpr int margin = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_inner->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = m_inner->sizeHint(option, index);
        // The line between the nine and the library stays a thin line.
        if (index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            return size;
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 2 * margin));
        return size;
    }

private:
    TallRows(QAbstractItemDelegate* inner, QObject* parent) : QAbstractItemDelegate(parent), m_inner(inner)
    {
        m_inner->setParent(this);
    }

    QAbstractItemDelegate* m_inner;
};

void choose(QComboBox* combo, const QString& name)
{
    // Through the line edit's own signal, so the choice is an edit like a typed one.
    if (combo->currentText() != name)
        combo->setEditText(name);
}

// Enter in the pop-up takes the highlighted name or, with none, goes to the
// box as Enter pressed there. Either way the pop-up closes.
class PopupReturnFilter : public QObject
{
public:
    PopupReturnFilter(QComboBox* combo, QCompleter* completer)
        : QObject(completer), m_combo(combo), m_completer(completer)
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);

        QAbstractItemView* popup = m_completer->popup();
        const QModelIndex current = popup->currentIndex();
        const bool highlighted = current.isValid() && popup->selectionModel()->isSelected(current);
        popup->hide();
        const QString name = highlighted ? current.data(m_completer->completionRole()).toString() : QString();
        if (highlighted && name != m_combo->currentText()) {
            choose(m_combo, name);
        } else {
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_combo->lineEdit(), &again);
        }
        return true;
    }

private:
    QComboBox* m_combo;
    QCompleter* m_completer;
};

} // namespace

void setUpWoodTypeBox(QComboBox* combo)
{
    TallRows::install(combo->view());

    QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return;
    // Not the box's own completer: a QComboBox with a case-blind completer
    // turns "maple" into "Maple" when the user leaves it, and highlighting a
    // name in the pop-up would write it into the box.
    auto* completer = new QCompleter(combo->model(), combo);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(combo->maxVisibleItems());
    completer->setWidget(edit);
    QAbstractItemView* popup = completer->popup();
    TallRows::install(popup);
    // Installed after the completer's own filter, so it sees the keys first.
    popup->installEventFilter(new PopupReturnFilter(combo, completer));

    QObject::connect(edit, &QLineEdit::textEdited, completer, [combo, edit, completer](const QString& text) {
        completer->setCompletionPrefix(text);
        if (text.isEmpty() || completer->completionCount() == 0) {
            completer->popup()->hide();
            return;
        }
        // Below the whole box, as wide as it, not only its text part, in its font.
        completer->popup()->setFont(combo->font());
        completer->complete(QRect(edit->mapFrom(combo, QPoint(0, 0)), combo->size()));
    });
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), combo,
                     [combo](const QString& name) { choose(combo, name); });
}

QIcon speciesSwatch(const WoodSpecies& species)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QColor(species.red, species.green, species.blue));
    painter.drawRect(2, 2, 11, 11);
    painter.end();
    return QIcon(pixmap);
}

void fillWoodTypeBox(QComboBox* combo, const QList<WoodSpecies>& further)
{
    const QSignalBlocker blocker(combo);
    const QString text = combo->currentText();
    combo->clear();
    if (further.isEmpty()) {
        for (const Species& species : speciesCatalogue())
            combo->addItem(species.name);
    } else {
        for (const Species& species : speciesCatalogue()) {
            const WoodSpecies* wood = libraryWood(species.name);
            combo->addItem(wood ? speciesSwatch(*wood) : QIcon(), species.name);
        }
        combo->insertSeparator(combo->count());
        for (const WoodSpecies& species : further)
            combo->addItem(speciesSwatch(species), species.name);
    }
    // As the row's own showing of its layer leaves it: the listed name
    // current, the text as typed.
    if (const int listed = combo->findText(text); listed >= 0)
        combo->setCurrentIndex(listed);
    else
        combo->setCurrentIndex(-1);
    combo->setEditText(text);
}
