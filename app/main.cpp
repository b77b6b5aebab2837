#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendra 2018"));
    QLabel platzhalter(QStringLiteral("Quendra 2018"));
    platzhalter.setWindowTitle(QStringLiteral("Quendra 2018"));
    platzhalter.show();
    return app.exec();
}
