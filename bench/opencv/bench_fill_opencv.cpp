// The flood fill beside OpenCV's four-neighbour floodFill on the same pictures (ours on RGB32,
// OpenCV's on their three-byte copy): one fill of a whole
// 1920 x 1080 picture, and the 4800 small cells of a grid of one-pixel lines. Built only where
// OpenCV's imgproc is installed (a comparison, not part of the program).
#include "render/pixels.h"

#include <QImage>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <cstdint>

using namespace varn2a;

namespace {

constexpr int kW = 1920, kH = 1080;

// The grid picture of the small-cells case, drawn by our own lines.
QImage gridPicture() {
    QImage img(kW, kH, QImage::Format_RGB32);
    const PixelSurface s(img);
    s.fillRect(0, 0, kW, kH, Color::rgb(1, 2, 3));
    for (int x = 0; x < kW; x += 20) surfline(s, x, 0, x + 5, kH - 1, Color::hex(0));
    for (int y = 0; y < kH; y += 20) surfline(s, 0, y, kW - 1, y + 3, Color::hex(0));
    return img;
}

// The same picture as OpenCV fills it: three bytes a pixel (its fill takes one or three channels).
cv::Mat asOpenCV(QImage &img) {
    const cv::Mat four(img.height(), img.width(), CV_8UC4, img.bits(),
                       std::size_t(img.bytesPerLine()));
    cv::Mat three;
    cv::cvtColor(four, three, cv::COLOR_BGRA2BGR);
    return three;
}

void BM_Ours_Whole(benchmark::State &state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    const PixelSurface s(img);
    const Color a = Color::rgb(1, 2, 3), b = Color::rgb(4, 5, 6);
    s.fillRect(0, 0, kW, kH, a);
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floodFill(s, kW / 2, kH / 2, flip ? a : b));
        flip = !flip;
    }
}
BENCHMARK(BM_Ours_Whole)->Unit(benchmark::kMillisecond);

void BM_OpenCV_Whole(benchmark::State &state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(QColor(1, 2, 3));
    cv::Mat m = asOpenCV(img);
    const cv::Scalar a(3, 2, 1), b(6, 5, 4);
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cv::floodFill(m, cv::Point(kW / 2, kH / 2), flip ? a : b, nullptr,
                                               cv::Scalar(), cv::Scalar(), 4));
        flip = !flip;
    }
}
BENCHMARK(BM_OpenCV_Whole)->Unit(benchmark::kMillisecond);

void BM_Ours_SmallCells(benchmark::State &state) {
    QImage img = gridPicture();
    const PixelSurface s(img);
    int round = 0;
    for (auto _ : state) {
        const Color c = Color::rgb(10 + round % 2, 20, 30);
        for (int y = 10; y < kH; y += 20)
            for (int x = 12; x < kW; x += 20) benchmark::DoNotOptimize(floodFill(s, x, y, c));
        ++round;
    }
}
BENCHMARK(BM_Ours_SmallCells)->Unit(benchmark::kMillisecond);

void BM_OpenCV_SmallCells(benchmark::State &state) {
    QImage img = gridPicture();
    cv::Mat m = asOpenCV(img);
    int round = 0;
    for (auto _ : state) {
        const cv::Scalar c(30, 20, 10 + round % 2);
        for (int y = 10; y < kH; y += 20)
            for (int x = 12; x < kW; x += 20)
                benchmark::DoNotOptimize(cv::floodFill(m, cv::Point(x, y), c, nullptr, cv::Scalar(),
                                                       cv::Scalar(), 4));
        ++round;
    }
}
BENCHMARK(BM_OpenCV_SmallCells)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
