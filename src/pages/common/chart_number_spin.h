#pragma once

// The number box of one position of an adjustment page: a spin box that
// shows the three-digit chart number as the chart prints it ("%03d"), never
// wraps, and can be shown blank for a position that is not in use. The range
// of the box and what a number means are left to PointSpinSet.

#include <QSpinBox>

class ChartNumberSpin : public QSpinBox
{
    Q_OBJECT

public:
    explicit ChartNumberSpin(QWidget* parent = nullptr);

    // A blank box shows no number, whatever its value.
    void setBlank(bool blank);
    bool isBlank() const { return m_blank; }

protected:
    QString textFromValue(int value) const override;

private:
    bool m_blank = false;
};
