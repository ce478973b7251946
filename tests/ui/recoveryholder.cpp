// A running program with an unsaved design, for the recovery tests: keeps a
// recovery copy in the folder it is given, says "ready" and runs until it is
// killed.
#include <QCoreApplication>
#include <QTextStream>

#include "ui/document/recovery.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 3;
    RecoveryStore store(app.arguments().at(1));
    Design design;
    design.layers = {{QStringLiteral("Walnut"), QStringLiteral("2")}};
    store.keep(design, QStringLiteral("held.lmt"), QStringLiteral("/nowhere/held.lmt"));
    if (!store.writeNow())
        return 1;
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}
