// Asks for a picture file and prints its path. A program of its own, so that the game need not load Qt Widgets.

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QString album = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    std::cout
        << QFileDialog::getOpenFileName(nullptr, "Quorvel", album, "*.png *.jpg *.jpeg *.bmp *.gif").toStdString();
}
