#include "ui/document/designdocument.h"

#include "files/designfile.h"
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

void DesignDocument::setScaleFor(std::function<std::optional<int>(const Design&)> scale)
{
    m_scaleFor = std::move(scale);
}

int DesignDocument::scaleOf(const Design& design) const
{
    const std::optional<int> scale = m_scaleFor ? m_scaleFor(design) : std::nullopt;
    return scale.value_or(m_design.viewScale);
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
    if (const int scale = scaleOf(m_design); scale != m_design.viewScale) {
        Design read = m_design;
        read.viewScale = scale;
        return run(read, Reading::Design);
    }
    return run(m_design, Reading::Design);
}

bool DesignDocument::rescale()
{
    // A run that failed at its scale (a board too large to draw) may draw
    // at another; one that failed on its numbers asks no other scale.
    if (!m_lastRead)
        return false;
    const int scale = scaleOf(*m_lastRead);
    if (scale == m_lastRead->viewScale)
        return false;
    Design read = *m_lastRead;
    read.viewScale = scale;
    return run(read, Reading::LastRun);
}

bool DesignDocument::run(const Design& read, Reading reading)
{
    ++m_regenerationCount;
    Q_EMIT regenerationStarted();
    // Drawn at the screen's device pixels, so the pictures show sharp; the
    // window's pictures draw what they show themselves.
    Result<Regeneration> result =
        guardedRegenerate(read, speciesOffer(), m_placement ? m_placement() : BoardPlacement(),
                          m_pixelRatio ? m_pixelRatio() : 1.0, WholePictures::Left);
    // The last run's design at another scale leaves the design and its file as they were.
    if (reading == Reading::Design)
        Q_EMIT stateChanged();
    m_lastRead = read;
    if (!result) {
        m_lastFailure = result.failure();
        Q_EMIT regenerationFailed(m_lastFailure);
        return false;
    }
    m_lastRegeneration = std::move(result).value();
    m_regeneratedDesign = read;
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
    return designName(fileTitle);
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
