/*
 * Lays out the choices as a grid of pictures above Open and Cancel. Each item carries its
 * template's path as user data, and chosenPath() reads it back from the selection, so the list
 * itself holds what is chosen. The same path decides whether Open is enabled.
 */
#include "ui/gallery/templategallery.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/widgets/controlnames.h"

namespace {

// Room for a picture and two lines of its name under it, the longest
// name whole.
constexpr int cellMargin = 40;
constexpr int nameHeight = 44;
constexpr int columns = 4;
constexpr int rowsInView = 3;

} // namespace

TemplateGallery::TemplateGallery(const QList<TemplateChoice>& choices, QWidget* parent) : QDialog(parent)
{
    setObjectName(QLatin1String(controlnames::templateGallery));
    setWindowTitle(QCoreApplication::translate("TemplateGallery", "New from Template"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QLatin1String(controlnames::templateList));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWrapping(true);
    m_list->setWordWrap(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(templatePictureBound);
    // With a bound of 180 by 120 a cell is 220 by 164 pixels.
    const QSize cell(templatePictureBound.width() + cellMargin, templatePictureBound.height() + nameHeight);
    m_list->setGridSize(cell);
    for (const TemplateChoice& choice : choices) {
        // Giving the list as parent appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(m_list);
        item->setText(choice.name);
        item->setData(Qt::UserRole, choice.path);
        item->setToolTip(choice.name);
        // 20 pixels less than the cell each way, here 200 by 144, which leaves a gap between
        // neighbours.
        item->setSizeHint(cell - QSize(cellMargin / 2, cellMargin / 2));
        if (!choice.picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(choice.picture)));
    }
    // Four across and three down show twelve at once; more scroll.
    const int frame = 2 * m_list->frameWidth() + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Rounds up to whole rows and keeps the result between 1 and 3: 5 choices need 2 rows, 13
    // would need 4 and get 3, and an empty list still gets 1.
    const int rows = std::max(1, std::min(rowsInView, int((choices.size() + columns - 1) / columns)));
    // The width counts the scroll bar too, since its appearing would otherwise push the fourth
    // column onto the next row.
    m_list->setMinimumSize(columns * cell.width() + frame + 4, rows * cell.height() + 2 * m_list->frameWidth() + 4);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    // Nothing is selected yet; from here on selectionChanged() sets the button's state.
    m_buttons->button(QDialogButtonBox::Open)->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &TemplateGallery::selectionChanged);
    // Activating an item accepts the dialog directly, without passing through the Open button.
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_buttons);
}

QString TemplateGallery::chosenPath() const
{
    // Single selection mode means there is at most one item, so the first is the choice.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->data(Qt::UserRole).toString();
}

void TemplateGallery::selectionChanged()
{
    m_buttons->button(QDialogButtonBox::Open)->setEnabled(!chosenPath().isEmpty());
}
