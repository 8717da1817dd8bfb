#pragma once
// Answers the real modal message boxes as they open, from a timer, and keeps
// their texts: for tests whose behaviour depends on the box being modal.

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class ModalBoxCloser {
public:
    explicit ModalBoxCloser(int intervalMs)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown << box->text();
                box->accept();
            }
        });
        timer_.start(intervalMs);
    }
    QStringList shown;

private:
    QTimer timer_;
};
