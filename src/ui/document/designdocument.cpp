#include "ui/document/designdocument.h"

#include "files/storedfields.h"
#include "render/guardedregenerate.h"
#include "ui/editing/designhistory.h"

DesignDocument::DesignDocument(QObject* parent) : QObject(parent)
{
    // Undo and Redo bring back a design value: shown, then one run.
    m_history = std::make_unique<DesignHistory>(m_design, [this](const Design& design) {
        setDesign(design);
        regenerate();
    });
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::setDesign(const Design& design)
{
    m_design = design;
    Q_EMIT designReplaced();
    Q_EMIT stateChanged();
}

bool DesignDocument::applyStep(const QString& name, const std::function<void(Design&)>& change)
{
    // The step comes after the typing that the command interrupts.
    commitTyping();
    if (!m_history->apply(name, change))
        return false;
    Q_EMIT designReplaced();
    Q_EMIT stateChanged();
    regenerate();
    return true;
}

void DesignDocument::editTyping(const QString& name, const QObject* source, const std::function<void(Design&)>& change)
{
    m_history->edit(name, source, change);
    Q_EMIT stateChanged();
}

void DesignDocument::setTypingSettle(std::function<void()> settle)
{
    m_settleTyping = std::move(settle);
    // Undo takes back the typing in a box as the step its commit would make.
    m_history->setBeforeCommit(m_settleTyping);
}

void DesignDocument::settleTyping()
{
    if (m_settleTyping)
        m_settleTyping();
}

void DesignDocument::commitTyping()
{
    settleTyping();
    m_history->commitEdit();
}

void DesignDocument::setPlacement(std::function<BoardPlacement()> placement)
{
    m_placement = std::move(placement);
}

void DesignDocument::setPixelRatio(std::function<double()> ratio)
{
    m_pixelRatio = std::move(ratio);
}

void DesignDocument::setSpeciesOffer(std::function<SpeciesOffer()> offer)
{
    m_speciesOffer = std::move(offer);
}

SpeciesOffer DesignDocument::speciesOffer() const
{
    return m_speciesOffer ? m_speciesOffer() : SpeciesOffer();
}

bool DesignDocument::regenerate()
{
    ++m_regenerationCount;
    Q_EMIT regenerationStarted();
    // Drawn at the screen's device pixels, so the pictures show sharp; the
    // window's pictures draw what they show themselves.
    Result<Regeneration> result =
        guardedRegenerate(m_design, speciesOffer(), m_placement ? m_placement() : BoardPlacement(),
                          m_pixelRatio ? m_pixelRatio() : 1.0, WholePictures::Left);
    Q_EMIT stateChanged();
    if (!result) {
        m_lastFailure = result.failure();
        Q_EMIT regenerationFailed(m_lastFailure);
        return false;
    }
    m_lastRegeneration = std::move(result).value();
    m_regeneratedDesign = m_design;
    Q_EMIT regenerated();
    return true;
}

bool DesignDocument::redraw()
{
    if (!m_lastRegeneration)
        return false;
    Result<Regeneration> run =
        guardedRegenerate(m_lastRegeneration->evaluation, m_placement ? m_placement() : BoardPlacement(),
                          m_pixelRatio ? m_pixelRatio() : 1.0, WholePictures::Left);
    if (!run)
        return false;
    m_lastRegeneration = std::move(run).value();
    return true;
}

void DesignDocument::setFile(const QString& title, const QString& path)
{
    m_fileTitle = title;
    m_filePath = path;
}

QString DesignDocument::nameOf(const QString& fileTitle)
{
    return fileTitle.isEmpty() ? QStringLiteral("Untitled") : fileTitle;
}

void DesignDocument::approveLeaving()
{
    m_leavingApproved = m_design;
}

bool DesignDocument::leavingApproved() const
{
    return m_leavingApproved && sameStoredValues(*m_leavingApproved, m_design);
}

bool DesignDocument::isModified() const
{
    return !m_savedDesign || !sameStoredValues(*m_savedDesign, m_design);
}

void DesignDocument::setSavedDesign(const std::optional<Design>& saved)
{
    m_savedDesign = saved;
}

void DesignDocument::markSaved()
{
    m_savedDesign = m_design;
    Q_EMIT stateChanged();
}
