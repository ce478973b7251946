#pragma once

#include <QColor>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <optional>

#include "ui/prompter.h"

// A Prompter for tests: the answers and file names are set in advance, every
// call is recorded with what the user would have seen, and a call that finds
// nothing queued is recorded as a fault and answered as if the box had been
// closed or the dialog cancelled, so that a test never blocks.
//
//     PresetPrompter prompter;
//     prompter.answer(Prompter::Answer::Yes);
//     prompter.choose(path);              // or prompter.cancel()
//     prompter.choose(path, "PNG (*.png)"); // and the filter chosen with it
//     prompter.chooseStripLayout(choice);  // or cancelStripLayout(), and the
//                                         // same for the second glue-up
//     prompter.chooseUnits(choice);        // or cancelUnits(), for Board > Units...
//     prompter.choose(templatePath);      // the gallery's choice, as a file's
//     prompter.type("25");                // the text typed into a box that asks for one
//     prompter.pickColor(QColor(...));     // or cancelColor(), for a colour dialog
//     ... drive the window ...
//     PRESETPROMPTER_VERIFY(prompter);    // no fault, nothing left over
class PresetPrompter : public Prompter
{
public:
    enum class Kind { Ask, Open, Save, StripLayout, SecondGlueUp, Units, Template, Text, Color };

    struct Call
    {
        Kind kind = Kind::Ask;
        QWidget* parent = nullptr;
        // Ask and Text (the text is the box's message or the label over the line)
        QString title;
        QString text;
        QString offered; // Text: what the line held when the box opened
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        // Open and Save
        FileRequest request;
        // StripLayout and SecondGlueUp: what the dialog showed
        StripLayoutChoice stripLayout;
        SecondGlueUpChoice secondGlueUp;
        // Units: what the dialog showed
        UnitsChoice units;
        // Template: what the gallery offered
        QList<TemplateChoice> templates;
        // Color: the colour the dialog started from (its title is `title`)
        QColor color;
    };

    void answer(Answer answer) { m_answers.enqueue(answer); }
    // Without a filter the dialog's first one is the chosen one.
    void choose(const QString& path, const QString& filter = QString()) { m_files.enqueue({path, filter}); }
    void cancel() { m_files.enqueue({}); }
    void chooseStripLayout(const StripLayoutChoice& choice) { m_stripLayouts.enqueue(choice); }
    void cancelStripLayout() { m_stripLayouts.enqueue(std::nullopt); }
    void chooseSecondGlueUp(const SecondGlueUpChoice& choice) { m_secondGlueUps.enqueue(choice); }
    void cancelSecondGlueUp() { m_secondGlueUps.enqueue(std::nullopt); }
    void chooseUnits(const UnitsChoice& choice) { m_units.enqueue(choice); }
    void cancelUnits() { m_units.enqueue(std::nullopt); }
    // The text typed and accepted in the next box that asks for one; a null
    // text cancels it.
    void type(const QString& text) { m_texts.enqueue(text); }
    void pickColor(const QColor& color) { m_colors.enqueue(color); }
    void cancelColor() { m_colors.enqueue(std::nullopt); }

    const QList<Call>& calls() const { return m_calls; }
    const Call& lastCall() const { return m_calls.constLast(); }
    const QStringList& faults() const { return m_faults; }
    int pending() const
    {
        return int(m_answers.size() + m_files.size() + m_stripLayouts.size() + m_secondGlueUps.size() + m_units.size()
                   + m_texts.size() + m_colors.size());
    }
    void clearCalls() { m_calls.clear(); }

    // Empty when every call found its answer and nothing is left over;
    // otherwise what went wrong, one line each.
    QString problems() const
    {
        QStringList lines = m_faults;
        if (!m_answers.isEmpty())
            lines.append(QStringLiteral("%1 answer(s) never asked for").arg(m_answers.size()));
        if (!m_files.isEmpty())
            lines.append(QStringLiteral("%1 file name(s) never asked for").arg(m_files.size()));
        if (!m_stripLayouts.isEmpty() || !m_secondGlueUps.isEmpty() || !m_units.isEmpty())
            lines.append(QStringLiteral("%1 Board dialog choice(s) never asked for")
                             .arg(m_stripLayouts.size() + m_secondGlueUps.size() + m_units.size()));
        if (!m_texts.isEmpty())
            lines.append(QStringLiteral("%1 typed text(s) never asked for").arg(m_texts.size()));
        if (!m_colors.isEmpty())
            lines.append(QStringLiteral("%1 colour(s) never asked for").arg(m_colors.size()));
        return lines.join(QLatin1Char('\n'));
    }

    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons,
               Icon icon = Icon::None) override
    {
        Call call;
        call.icon = icon;
        call.kind = Kind::Ask;
        call.parent = parent;
        call.title = title;
        call.text = text;
        call.buttons = buttons;
        m_calls.append(call);

        const Answer closed = buttons == Buttons::YesNo ? Answer::No
                              : buttons == Buttons::Ok  ? Answer::Ok
                                                        : Answer::Cancel;
        if (m_answers.isEmpty()) {
            fault(QStringLiteral("unexpected message box \"%1\": \"%2\"").arg(title, text));
            return closed;
        }
        const Answer given = m_answers.dequeue();
        if (!offers(buttons, given)) {
            fault(QStringLiteral("answer %1 is not a button of \"%2\": \"%3\"").arg(int(given)).arg(title, text));
            return closed;
        }
        return given;
    }

    QString openFileName(QWidget* parent, const FileRequest& request) override
    {
        return filename(Kind::Open, parent, request);
    }

    QString saveFileName(QWidget* parent, const FileRequest& request) override
    {
        return filename(Kind::Save, parent, request);
    }

    std::optional<StripLayoutChoice> stripLayout(QWidget* parent, const StripLayoutChoice& shown) override
    {
        Call call;
        call.kind = Kind::StripLayout;
        call.parent = parent;
        call.stripLayout = shown;
        return dialog(call, m_stripLayouts, QStringLiteral("Strip Layout"));
    }

    std::optional<SecondGlueUpChoice> secondGlueUp(QWidget* parent, const SecondGlueUpChoice& shown) override
    {
        Call call;
        call.kind = Kind::SecondGlueUp;
        call.parent = parent;
        call.secondGlueUp = shown;
        return dialog(call, m_secondGlueUps, QStringLiteral("Second Glue-Up"));
    }

    std::optional<UnitsChoice> units(QWidget* parent, const UnitsChoice& shown) override
    {
        Call call;
        call.kind = Kind::Units;
        call.parent = parent;
        call.units = shown;
        return dialog(call, m_units, QStringLiteral("Units"));
    }

    QString chooseTemplate(QWidget* parent, const QList<TemplateChoice>& choices) override
    {
        Call call;
        call.kind = Kind::Template;
        call.parent = parent;
        call.templates = choices;
        m_calls.append(call);
        if (m_files.isEmpty()) {
            fault(QStringLiteral("unexpected template gallery"));
            return QString();
        }
        return m_files.dequeue().path;
    }

    QString askText(QWidget* parent, const QString& title, const QString& label, const QString& text) override
    {
        Call call;
        call.kind = Kind::Text;
        call.parent = parent;
        call.title = title;
        call.text = label;
        call.offered = text;
        m_calls.append(call);
        if (m_texts.isEmpty()) {
            fault(QStringLiteral("unexpected text box \"%1\": \"%2\"").arg(title, label));
            return QString();
        }
        return m_texts.dequeue();
    }

    std::optional<QColor> chooseColor(QWidget* parent, const QString& title, const QColor& shown) override
    {
        Call call;
        call.kind = Kind::Color;
        call.parent = parent;
        call.title = title;
        call.color = shown;
        m_calls.append(call);
        if (m_colors.isEmpty()) {
            fault(QStringLiteral("unexpected colour dialog \"%1\"").arg(title));
            return std::nullopt;
        }
        return m_colors.dequeue();
    }

private:
    template <typename Choice>
    std::optional<Choice> dialog(const Call& call, QQueue<std::optional<Choice>>& queue, const QString& name)
    {
        m_calls.append(call);
        if (queue.isEmpty()) {
            fault(QStringLiteral("unexpected %1 dialog").arg(name));
            return std::nullopt;
        }
        return queue.dequeue();
    }

    static bool offers(Buttons buttons, Answer answer)
    {
        switch (buttons) {
        case Buttons::Ok:
            return answer == Answer::Ok;
        case Buttons::OkCancel:
            return answer == Answer::Ok || answer == Answer::Cancel;
        case Buttons::YesNo:
            return answer == Answer::Yes || answer == Answer::No;
        case Buttons::SaveDiscardCancel:
            return answer == Answer::Save || answer == Answer::Discard || answer == Answer::Cancel;
        case Buttons::RecoverDiscard:
            return answer == Answer::Recover || answer == Answer::Discard;
        }
        return false;
    }

    QString filename(Kind kind, QWidget* parent, const FileRequest& request)
    {
        Call call;
        call.kind = kind;
        call.parent = parent;
        call.request = request;
        call.request.selectedFilter = nullptr; // only good during the call
        m_calls.append(call);
        if (m_files.isEmpty()) {
            fault(QStringLiteral("unexpected %1 dialog %2")
                      .arg(kind == Kind::Open ? QStringLiteral("open") : QStringLiteral("save"), request.dialogName));
            return QString();
        }
        const Chosen chosen = m_files.dequeue();
        if (request.selectedFilter && !chosen.path.isEmpty())
            *request.selectedFilter = chosen.filter.isEmpty() ? request.nameFilters.value(0) : chosen.filter;
        return chosen.path;
    }

    void fault(const QString& line)
    {
        // Also on the test's output at once, in case the test never checks.
        qWarning("PresetPrompter: %s", qPrintable(line));
        m_faults.append(line);
    }

    QQueue<Answer> m_answers;
    struct Chosen
    {
        QString path; // empty for a cancelled dialog
        QString filter;
    };

    QQueue<Chosen> m_files;
    QQueue<std::optional<StripLayoutChoice>> m_stripLayouts;
    QQueue<std::optional<SecondGlueUpChoice>> m_secondGlueUps;
    QQueue<std::optional<UnitsChoice>> m_units;
    QQueue<QString> m_texts;
    QQueue<std::optional<QColor>> m_colors;
    QList<Call> m_calls;
    QStringList m_faults;
};

// In a test function: fails the test when a call found no answer, an answer
// did not fit its box, or something queued was never asked for.
#define PRESETPROMPTER_VERIFY(prompter) \
    do { \
        const QString presetProblems = (prompter).problems(); \
        QVERIFY2(presetProblems.isEmpty(), qPrintable(presetProblems)); \
    } while (false)
