#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Every position and size of the program is written in twips (1/1440 inch) and
// converted here alone: 15 twips to a logical pixel, which Qt scales on
// high-DPI screens.
namespace Twips {

constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips >= 0 ? twips + PerPixel / 2 : twips - PerPixel / 2) / PerPixel;
}

inline QPoint point(int left, int top)
{
    return {toPixels(left), toPixels(top)};
}

inline QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

inline QRect rect(int left, int top, int width, int height)
{
    return {point(left, top), size(width, height)};
}

} // namespace Twips
