#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The splash window shown while the program starts.
class TOF_Inicio : public QDialog
{
    Q_OBJECT
public:
    explicit TOF_Inicio(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
};
