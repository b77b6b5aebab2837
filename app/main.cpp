// Program start: the application, the real dialog boxes and default handler,
// and the one main window; a start-up error is shown in the error box.

#include "app/tform1.h"
#include "ui/oeffner.h"
#include "ui/qtdialoge.h"
#include "ui/zufall.h"

#include <QApplication>
#include <QMainWindow>

#include <exception>

int main(int argc, char* argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quendra 2018"));
    QApplication app(argc, argv);

    ui::QtDialoge dialoge;
    ui::QtOeffner oeffner;
    try {
        TForm1 fenster({dialoge, oeffner, ui::systemZufall(), QCoreApplication::applicationDirPath()});
        // Once the close is accepted the program ends, also when a box is
        // still open (it belongs to the closed window and would keep the
        // program running without one): every event loop, the box's too, ends.
        fenster.Form().setOnClose([] { QCoreApplication::exit(0); });
        fenster.Form().show();
        // Without a window manager (a bare X server) nobody activates the
        // window; ask for it, so that it gets its working size at once.
        fenster.Form().fenster()->activateWindow();
        return app.exec();
    } catch (const std::exception& e) {
        dialoge.fehler(QStringLiteral("Das Programm konnte nicht gestartet werden: %1").arg(QString::fromUtf8(e.what())));
        return 1;
    }
}
