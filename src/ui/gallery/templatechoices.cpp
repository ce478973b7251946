/*
 * Turns each template into a gallery entry, in the order given, by reading, evaluating and drawing
 * its design before returning, so a longer list takes longer.
 */
#include "ui/gallery/templatechoices.h"

#include "files/designfile.h"
#include "model/evaluation.h"
#include "render/boardthumbnail.h"

QList<TemplateChoice> templateChoices(const QList<DesignTemplate>& templates, double devicePixelRatio)
{
    QList<TemplateChoice> choices;
    choices.reserve(templates.size());
    for (const DesignTemplate& designTemplate : templates) {
        TemplateChoice choice {designTemplate.name, designTemplate.path, QImage()};
        DesignFileReader reader;
        // If either step fails the picture stays null, and the entry is appended all the same.
        if (reader.readFile(designTemplate.path) == DesignFileReader::Outcome::Parsed) {
            if (const Result<Evaluation> evaluation = evaluate(reader.design()))
                choice.picture = boardThumbnail(*evaluation, templatePictureBound, devicePixelRatio);
        }
        choices.append(choice);
    }
    return choices;
}
