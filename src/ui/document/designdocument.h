#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "model/design.h"
#include "model/result.h"
#include "model/specieslibrary.h"
#include "render/regenerate.h"

class DesignHistory;

// The design being worked on and all that is kept about it: its undo
// history, the file that holds it, the design as that file holds it (the
// modified state) and the last regeneration. The one copy of the design:
// windows show it and controllers change it through here.
//
// One user action runs one regeneration; a regeneration applies its whole
// result, or on a failure changes nothing but the message.
class DesignDocument : public QObject
{
    Q_OBJECT

public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    const Design& design() const { return m_design; }
    // Replaces the whole design and has it shown; runs no regeneration, so a
    // command that loads a design regenerates once afterwards.
    void setDesign(const Design& design);

    DesignHistory& history() { return *m_history; }
    const DesignHistory& history() const { return *m_history; }

    // A command's change of the design as one step named `name` ("Add
    // Layer"): shown, then one regeneration. A change that leaves the design
    // as it was adds no step and runs nothing; then the result is false.
    bool applyStep(const QString& name, const std::function<void(Design&)>& change);
    // One keystroke's change from the box `source` into the pending edit.
    void editTyping(const QString& name, const QObject* source, const std::function<void(Design&)>& change);
    // The box being typed in as its commit would read it: its text settled
    // (converted to inches where conversion is on). The editing controller
    // says how; Save settles without making a step.
    void setTypingSettle(std::function<void()> settle);
    void settleTyping();
    // Settled, and its typing one step: for a command that takes the design
    // while the focus stays in the box.
    void commitTyping();

    // Where the window places the boards and how many device pixels it
    // draws a pixel with; asked by every run.
    void setPlacement(std::function<BoardPlacement()> placement);
    void setPixelRatio(std::function<double()> ratio);
    // The viewing scale a run draws the design it reads at, in place of the
    // design's own: asked by every run while set (the window fits the boards
    // to itself so); none, or no function, keeps the design's scale.
    void setScaleFor(std::function<std::optional<int>(const Design&)> scale);
    // The species a run and a saved file may use beyond the nine and the
    // design's own records; asked by every run and every save.
    void setSpeciesOffer(std::function<SpeciesOffer()> offer);
    SpeciesOffer speciesOffer() const;

    // One run of the regeneration; true when applied.
    bool regenerate();
    // The last completed run drawn again at the present pixel ratio: the
    // same numbers, so no regeneration. True when there is one to show.
    bool redraw();
    // The last run again at the scale asked for now, of the design as that
    // run read it, so typing not yet committed stays out: one run when the
    // scale differs, otherwise nothing. True when a run was applied.
    bool rescale();
    // The last completed run; its pictures are left to Image1 and Image2,
    // which draw what they show, and exports draw them whole from it.
    const std::optional<Regeneration>& lastRegeneration() const { return m_lastRegeneration; }
    // The design as the last completed run read it: the one whose figures
    // the windows show. The design itself before the first run.
    const Design& regeneratedDesign() const { return m_regeneratedDesign ? *m_regeneratedDesign : m_design; }
    // Why the last run failed; meaningful while regenerate() last said false.
    const Failure& lastFailure() const { return m_lastFailure; }
    int regenerationCount() const { return m_regenerationCount; }

    // The name and full path of the file that holds the design, both empty
    // while it is untitled.
    const QString& fileTitle() const { return m_fileTitle; }
    const QString& filePath() const { return m_filePath; }
    void setFile(const QString& title, const QString& path);
    // The name a design goes by in captions and questions: its file's, or "Untitled".
    static QString nameOf(const QString& fileTitle);

    // Modified while what the design file would hold differs from the design
    // last opened, saved or started with.
    bool isModified() const;
    // The design as its file holds it; none when no file does (a recovered
    // design whose file is gone), so that it stays modified until saved.
    // Like setFile, shown with the design that comes with it.
    void setSavedDesign(const std::optional<Design>& saved);
    // The design as it stands has just been written to its file.
    void markSaved();
    // The user has agreed to leave the design as it stands unsaved; that
    // holds until the design changes.
    void approveLeaving();
    bool leavingApproved() const;

Q_SIGNALS:
    // The design has been replaced or changed by a step: show all of it.
    void designReplaced();
    // The design, its file or its saved state may have changed: the caption
    // and the recovery copy follow.
    void stateChanged();
    // A run begins: the last failure's message goes.
    void regenerationStarted();
    // A run completed; lastRegeneration() holds it.
    void regenerated();
    void regenerationFailed(const Failure& failure);

private:
    // One run of the regeneration reading `read`: the design, or the last
    // run's design at another scale.
    enum class Reading { Design, LastRun };
    bool run(const Design& read, Reading reading);
    // The scale a run of that design draws at.
    int scaleOf(const Design& design) const;

    Design m_design;
    std::unique_ptr<DesignHistory> m_history; // edits m_design, so declared after it
    std::function<void()> m_settleTyping;
    std::function<BoardPlacement()> m_placement;
    std::function<double()> m_pixelRatio;
    std::function<std::optional<int>(const Design&)> m_scaleFor;
    std::function<SpeciesOffer()> m_speciesOffer;
    QString m_fileTitle;
    QString m_filePath;
    std::optional<Design> m_savedDesign = Design();
    std::optional<Design> m_leavingApproved; // the design the user agreed to leave
    std::optional<Regeneration> m_lastRegeneration;
    std::optional<Design> m_regeneratedDesign;
    Failure m_lastFailure;            // why the last run failed, when it did
    std::optional<Design> m_lastRead; // the design the last run read, completed or not
    int m_regenerationCount = 0;
};
