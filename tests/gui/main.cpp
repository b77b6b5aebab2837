#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

// Widget tests run on Qt's offscreen platform with a fixed font and DPI, so
// that pixel figures are the same on every machine.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
