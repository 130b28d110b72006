#pragma once

#include <QObject>

class QWidget;

// The four converter pages of the workbench: "Pressure", "Mass", "Temp." and "Energy".
class ConverterPages : public QObject {
    Q_OBJECT

public:
    ConverterPages(QWidget* pressure, QWidget* mass, QWidget* temperature, QWidget* energy);
};
