// The art generator's drawing surface: a 32-bit picture with alpha that shapes are drawn
// into anti-aliased (the vector library's rasteriser) and text through the platform's
// text drawing, then written as PNG or JPEG. Everything it draws depends only on its
// inputs, so two runs write the same bytes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/window/gdi.h"

struct ART_COLOUR {
    int red, green, blue, alpha = 255;
};
constexpr ART_COLOUR Art_Colour(COLORREF c, int alpha = 255) {
    return ART_COLOUR{Get_Red_Value(c), Get_Green_Value(c), Get_Blue_Value(c), alpha};
}
// a toward b by t in 0..1.
ART_COLOUR Mix(ART_COLOUR a, ART_COLOUR b, double t);
ART_COLOUR Shade(ART_COLOUR c, double factor);   // factor < 1 darker, > 1 lighter
COLORREF To_Colorref(ART_COLOUR c);
// The relative luminance (0 black .. 1 white) of a colour.
double Art_Luminance(ART_COLOUR c);
// The colour of the hue's family (black through the hue to white) whose luminance is the
// one asked for.
ART_COLOUR Art_Tone(ART_COLOUR hue, double luminance);

struct ART_POINT {
    double x, y;
};

class Art_Canvas {
public:
    Art_Canvas(int width, int height);   // fully transparent
    ~Art_Canvas();
    Art_Canvas(const Art_Canvas&) = delete;
    Art_Canvas& operator=(const Art_Canvas&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // The other canvas's pixels, which must be the same size.
    void Copy_From(const Art_Canvas& other);

    void Fill(ART_COLOUR colour);
    // Top to bottom from one colour to the other over the rectangle.
    void Vertical_Gradient(double left, double top, double right, double bottom, ART_COLOUR from, ART_COLOUR to);
    void Rect(double left, double top, double right, double bottom, ART_COLOUR colour);
    void Rounded_Rect(double left, double top, double right, double bottom, double radius, ART_COLOUR colour);
    // A rim of the given width just inside the rectangle.
    void Rounded_Frame(double left, double top, double right, double bottom, double radius, double width,
                       ART_COLOUR colour);
    void Ellipse(double cx, double cy, double rx, double ry, ART_COLOUR colour);
    void Ellipse_Ring(double cx, double cy, double rx, double ry, double width, ART_COLOUR colour);
    void Polygon(const std::vector<ART_POINT>& points, ART_COLOUR colour);
    void Line(double x0, double y0, double x1, double y1, double width, ART_COLOUR colour);
    // An open line through the points, round caps and joins.
    void Polyline(const std::vector<ART_POINT>& points, double width, ART_COLOUR colour);

    // Text in one of our installed faces ("Arial" gives the sans face), at the given pixel
    // height; format is the DT_* flags of the platform's Draw_Text.
    void Text(const std::string& text, double left, double top, double right, double bottom, int height,
              int weight, ART_COLOUR colour, unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              const char* face = "Arial", bool italic = false);

    // The mean colour of a rectangle (opaque pictures).
    ART_COLOUR Mean(int left, int top, int right, int bottom) const;
    ART_COLOUR Pixel(int x, int y) const;

    // Writes with the folders made; false (and a message) when it cannot.
    bool Save_PNG(const std::filesystem::path& file) const;
    bool Save_JPEG(const std::filesystem::path& file, int quality = 90) const;

private:
    int width, height;
    BITMAP_HANDLE bitmap = nullptr;
    DC_HANDLE dc = nullptr;
    BITMAP_HANDLE first = nullptr;
    uint8_t* bits = nullptr;
    int stride = 0;
    template <class SOURCE> void Draw(SOURCE& source, ART_COLOUR colour);
};
