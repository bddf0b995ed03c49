#pragma once

#include <QImage>

class QWidget;

// What lies behind `controle`, drawn offscreen at its size: the parent's
// colour, the parent's own painting and every visible sibling below it in the
// stacking order (with their children). The see-through panels mix their look
// with this picture instead of reading the screen, so they draw the same on any
// desktop and offscreen.
QImage FundoAtrasDe(const QWidget& controle);
