#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kordex"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kordex"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
