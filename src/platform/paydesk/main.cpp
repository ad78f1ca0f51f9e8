// Asks the person at the desk what to do with a payment, and prints "approve", "decline", "cancel" or
// "unreachable". A program of its own, so that the game need not load Qt Widgets.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <iostream>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString channel = arguments.value(1, "Store");
    QString text = "Pay for " + arguments.value(2, "these goods");
    if (const QString price = arguments.value(3); !price.isEmpty())
        text += ", " + price;
    QMessageBox box(QMessageBox::Question, channel, text + "?");
    const auto* approve = box.addButton("Approve", QMessageBox::AcceptRole);
    const auto* decline = box.addButton("Decline", QMessageBox::DestructiveRole);
    const auto* cancel = box.addButton("Cancel", QMessageBox::RejectRole);
    const QAbstractButton* unreachable =
        channel == "Google Play" ? box.addButton("Store unreachable", QMessageBox::ActionRole) : nullptr;
    box.exec();
    const QAbstractButton* chosen = box.clickedButton();
    std::cout << (chosen == approve                      ? "approve"
                  : chosen == decline                    ? "decline"
                  : chosen == unreachable && unreachable ? "unreachable"
                                                         : "cancel");
    (void)cancel;
}
