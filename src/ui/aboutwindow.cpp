/*
 * Builds a small window of labels and one button, placed by twips coordinates inside a fixed-size
 * content widget that scrolls when the screen cannot hold it. The constructor does the work once,
 * in order: content and scroll area, fit to the screen, title block, button, then the release
 * table turned into rows of labels. Hiding and closing differ: a hidden window stays in the
 * caller's slot and is shown again, while a closed one is replaced by a new one at the next
 * showAbout().
 */
#include "ui/aboutwindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/widgets/appicon.h"
#include "ui/widgets/controlnames.h"
#include "ui/widgets/screenfit.h"
#include "ui/widgets/twips.h"
#include "ui/widgets/uifonts.h"
#include "version.h"

namespace {

// One version's heading and its change lines, held as pointers to string literals, so nothing here
// is owned or freed.
struct Release
{
    const char* heading;
    QList<const char*> changes;
};

// Oldest first; the texts are translated where they are shown.
const QList<Release>& history()
{
    // QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it untranslated. Its
    // context has to stay "AboutWindow", the class whose tr() looks the texts up later; under
    // another context the lookup would fail and the English would show.
    static const QList<Release> releases = {
        {QT_TRANSLATE_NOOP("AboutWindow", "Version 1.0  (January 12, 2008)"),
         {QT_TRANSLATE_NOOP("AboutWindow", "- First release")}},
        {QT_TRANSLATE_NOOP("AboutWindow", "Version 1.1  (February 3, 2008)"),
         {QT_TRANSLATE_NOOP("AboutWindow", "- Designs can be saved and opened"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Fixed a redrawing problem")}},
        {QT_TRANSLATE_NOOP("AboutWindow", "Version 1.2  (March 22, 2008)"),
         {QT_TRANSLATE_NOOP("AboutWindow", "- Added a simple Print command"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Export a board picture to a file")}},
        {QT_TRANSLATE_NOOP("AboutWindow", "Version 1.2.1  (April 5, 2008)"),
         {QT_TRANSLATE_NOOP("AboutWindow", "- New sizes and places for the board pictures"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Fixes to printing")}},
        {QT_TRANSLATE_NOOP("AboutWindow", "Version 1.2.2  (May 17, 2008)"),
         {QT_TRANSLATE_NOOP("AboutWindow", "- White background while printing, to save ink"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Added the \"Show Leftover Strip?\" check box"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Fixes to redrawing the boards")}},
        {QT_TRANSLATE_NOOP("AboutWindow", "Version 1.3  (August 9, 2008)"),
         {QT_TRANSLATE_NOOP("AboutWindow", "- Scroll bars when the window is resized"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Insert and delete layers anywhere in the list"),
          QT_TRANSLATE_NOOP("AboutWindow", "- Reorder layers by dragging the double arrow"),
          QT_TRANSLATE_NOOP("AboutWindow", "- At most 200 layers"), QT_TRANSLATE_NOOP("AboutWindow", "- Fixed New"),
          QT_TRANSLATE_NOOP("AboutWindow", "- The boards refresh after any change"),
          QT_TRANSLATE_NOOP("AboutWindow", "- The Enter key works in every box")}},
    };
    return releases;
}

// The history's lines: 255 twips high, one every 240 twips, from the top of
// the first heading.
constexpr int historyTop = 3480;
constexpr int linePitch = 240;
constexpr int lineHeight = 255;
constexpr int headingLeft = 120;
constexpr int changeLeft = 480;
constexpr int rightMargin = 120;

} // namespace

AboutWindow::AboutWindow(QWidget* mainwindow)
    : QWidget(mainwindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QLatin1String(controlnames::aboutWindow));
    // showAbout() also reads this attribute to tell a usable window from a closed one, so it must
    // be set on every window made here.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));
    setWindowIcon(lamellatorIcon());
    setFont(defaultUiFont());

    // The window's content, in a scroll area that shows it whole where the
    // window fits its screen and lets it be scrolled where it must be cut.
    const QSize client(twips(clientWidth), twips(clientHeight));
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it. The area does not resize its widget by default, so the fixed size holds and scroll
    // bars appear when the view is smaller.
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(client);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(scroll);

    // The opening position counts from the whole screen's corner, but the fit uses the area left
    // free by task bars and the like. With no screen at all, a rectangle of the client's own size
    // serves as both.
    QScreen* screen = mainwindow ? mainwindow->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(QPoint(), client);
    const QRect available = screen ? screen->availableGeometry() : desktop;
    // setGeometry places the client area, not the frame around it.
    QRect place = fitClient(QRect(desktop.topLeft() + QPoint(twips(openLeft), twips(openTop)), client),
                            expectedFrame(this), available);
    // Cut in height, the window is made wider by the scroll bar, so that
    // the lines keep their whole width beside it.
    if (place.height() < client.height()) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll->verticalScrollBar());
        // The wider window may no longer fit where the first call placed it, so it is fitted
        // again, keeping the height already cut.
        place = fitClient(QRect(place.topLeft(), QSize(client.width() + bar, place.height())), expectedFrame(this),
                          available);
    }
    // The fixed size equals the size in the geometry set next, so that call is not clamped and
    // mainly sets the position.
    setFixedSize(place.size());
    setGeometry(place);

    QLabel* title = addLabel(QStringLiteral("Label1"), QStringLiteral("Lamellator"), 1200, 120, 3255, 495);
    title->setFont(uiFont(Face::Arial, 14.25));
    title->setAlignment(Qt::AlignCenter);

    // The title block stands centred under the name.
    const auto centred = [this](const QString& name, const QString& text, int left, int top, int width) {
        // Replaces the left alignment addLabel() gives. Each text is centred in its own box, not
        // in the window, so the box's left and width decide where its middle falls: 2400 + 975 / 2
        // and 1800 + 2175 / 2 both give 2887.5.
        addLabel(name, text, left, top, width, lineHeight)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    };
    centred(QStringLiteral("Label2"), tr("Version %1").arg(QStringLiteral(LAMELLATOR_VERSION)), 2400, 600, 975);
    centred(QStringLiteral("Label3"), tr("Released August 9, 2008"), 1800, 840, 2175);
    centred(QStringLiteral("Label4"), tr("This program is free to distribute."), 120, 1440, 5460);
    centred(QStringLiteral("Label5"), tr("Pass it on to anyone who glues up boards."), 120, 1680, 5460);
    centred(QStringLiteral("Label6"), tr("THANKS!!!   :)"), 2400, 2280, 1095);

    auto* ok = new QPushButton(tr("OK"), m_content);
    ok->setObjectName(QLatin1String(controlnames::aboutOk));
    ok->setGeometry(twipsRect(2280, 2640, 1095, 495));
    // Enter presses it, as in a dialog; it is the only control with focus.
    ok->setDefault(true);
    ok->setFocus();
    // Hiding does not trigger deletion on close, so the caller's pointer stays valid and the next
    // showAbout() brings back this same window.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    QLabel* heading = addLabel(QStringLiteral("Label7"), tr("Revision History"), 240, 3120, 1455, 375);
    heading->setFont(uiFont(Face::SansSerif, 8.25, false, true));

    // Counts rows from historyTop, empty ones included. The first heading is row 0 at 3480, its
    // single change row 1 at 3720, and after an empty row the second heading is row 3 at 4200.
    int line = 0;
    int headingIndex = 0;
    int changeIndex = 0;
    for (const Release& release : history()) {
        if (line > 0)
            ++line; // an empty line between versions
        addLabel(QStringLiteral("Label8(%1)").arg(headingIndex++), tr(release.heading), headingLeft,
                 historyTop + line * linePitch, clientWidth - headingLeft - rightMargin, lineHeight);
        ++line;
        for (const char* change : release.changes) {
            // changeIndex runs on across versions instead of restarting, which keeps the object
            // names unique.
            addLabel(QStringLiteral("Label9(%1)").arg(changeIndex++), tr(change), changeLeft,
                     historyTop + line * linePitch, clientWidth - changeLeft - rightMargin, lineHeight);
            ++line;
        }
    }
}

QLabel* AboutWindow::addLabel(const QString& name, const QString& text, int left, int top, int width, int height)
{
    // Being a child of m_content, the label is deleted with it and scrolls with it; its
    // coordinates count from the content's corner, not the window's.
    auto* label = new QLabel(text, m_content);
    label->setObjectName(name);
    // Plain text stops QLabel from guessing whether a text is rich text and reading its characters
    // as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twipsRect(left, top, width, height));
    return label;
}

// The slot is a QPointer, so it turns null by itself once the window is destroyed. The main window
// given matters only when a window is created; a reused one keeps its parent.
AboutWindow* AboutWindow::showAbout(QPointer<AboutWindow>& slot, QWidget* mainwindow)
{
    // A window closed by its close box lingers until its deferred deletion,
    // no longer marked for deletion on close; it does not count.
    if (!slot || !slot->testAttribute(Qt::WA_DeleteOnClose))
        slot = new AboutWindow(mainwindow);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}
