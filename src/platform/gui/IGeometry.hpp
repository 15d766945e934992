#pragma once
// Points, sizes, rectangles and ranges of the window layer. Window coordinates have
// their origin at the lower left of the parent window (the desktop for top-level
// windows) and grow to the right and upwards. Plain values: any thread.

class IPoint {
public:
    constexpr IPoint(long x = 0, long y = 0) : x_(x), y_(y) {}
    constexpr long x() const { return x_; }
    constexpr long y() const { return y_; }
    friend constexpr bool operator==(const IPoint& a, const IPoint& b)
    {
        return a.x_ == b.x_ && a.y_ == b.y_;
    }

private:
    long x_;
    long y_;
};

class ISize {
public:
    constexpr ISize(long width = 0, long height = 0) : width_(width), height_(height) {}
    constexpr long width() const { return width_; }
    constexpr long height() const { return height_; }
    friend constexpr bool operator==(const ISize& a, const ISize& b)
    {
        return a.width_ == b.width_ && a.height_ == b.height_;
    }

private:
    long width_;
    long height_;
};

// The rectangle from (minX, minY) up to, not including, (maxX, maxY).
class IRectangle {
public:
    constexpr IRectangle() : minX_(0), minY_(0), maxX_(0), maxY_(0) {}
    constexpr IRectangle(long x1, long y1, long x2, long y2)
        : minX_(x1 < x2 ? x1 : x2), minY_(y1 < y2 ? y1 : y2), maxX_(x1 < x2 ? x2 : x1),
          maxY_(y1 < y2 ? y2 : y1)
    {
    }
    constexpr IRectangle(const IPoint& bottomLeft, const ISize& size)
        : IRectangle(bottomLeft.x(), bottomLeft.y(), bottomLeft.x() + size.width(),
                     bottomLeft.y() + size.height())
    {
    }
    constexpr long minX() const { return minX_; }
    constexpr long minY() const { return minY_; }
    constexpr long maxX() const { return maxX_; }
    constexpr long maxY() const { return maxY_; }
    constexpr long width() const { return maxX_ - minX_; }
    constexpr long height() const { return maxY_ - minY_; }
    constexpr IPoint bottomLeft() const { return IPoint(minX_, minY_); }
    constexpr ISize size() const { return ISize(width(), height()); }
    constexpr bool isEmpty() const { return width() == 0 || height() == 0; }
    friend constexpr bool operator==(const IRectangle& a, const IRectangle& b)
    {
        return a.minX_ == b.minX_ && a.minY_ == b.minY_ && a.maxX_ == b.maxX_ && a.maxY_ == b.maxY_;
    }

private:
    long minX_, minY_, maxX_, maxY_;
};

// A range of text positions, from lowerBound to upperBound. In an edit control a
// negative upper bound (IMultiLineEdit::endOfText, -2) stands for the end of the text.
class IRange {
public:
    constexpr IRange(long lowerBound = 0, long upperBound = 0) : lower_(lowerBound), upper_(upperBound) {}
    constexpr long lowerBound() const { return lower_; }
    constexpr long upperBound() const { return upper_; }
    friend constexpr bool operator==(const IRange& a, const IRange& b)
    {
        return a.lower_ == b.lower_ && a.upper_ == b.upper_;
    }

private:
    long lower_;
    long upper_;
};
