// Speed of the page layout: a long chapter (about 50 KB, 8000 words, 150 links, 3 pictures) laid
// out at three widths, as a live resize of the narration window does at every step, and once
// with every word measured anew; pages of deeply nested size tags.
#include "bench/gui_main.h"
#include "narration/pagelayout.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Words of a few syllables, some 2000 of them, as a chapter's vocabulary.
std::vector<std::string> vocabulary() {
    const char *syllables[] = {"ka", "ren", "dor", "vel", "ia", "mar", "sto", "lin", "ber", "ga",
                               "th", "ol", "ne", "ri", "an", "ost", "feld", "um", "ca", "sin"};
    std::mt19937 rng(7);
    std::vector<std::string> words;
    for (int k = 0; k < 2000; ++k) {
        std::string w;
        const int n = 1 + static_cast<int>(rng() % 3);
        for (int s = 0; s < n; ++s) w += syllables[rng() % 20];
        if (k % 7 == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
        words.push_back(w);
    }
    return words;
}

const std::string &longChapter() {
    static const std::string page = [] {
        const std::vector<std::string> words = vocabulary();
        std::mt19937 rng(11);
        std::string p = "<html><body><big><big><b>A long chapter</b></big></big><br>";
        int links = 0, pictures = 0;
        for (int w = 0; w < 8000; ++w) {
            if (w % 160 == 0) p += "<p>";
            if (w % 2650 == 1000 && pictures < 3) {
                p += "<img src=\"map.png\">";
                ++pictures;
            }
            const bool link = w % 53 == 5 && links < 150;
            if (link) {
                p += "<a href=\"cx:" + std::to_string(15000 + w) + "&vr=3\">";
                ++links;
            }
            if (w % 97 == 3) p += "<b>";
            p += words[rng() % words.size()];
            if (w % 97 == 3) p += "</b>";
            if (link) p += "</a>";
            p += ' ';
        }
        p += "</body></html>";
        return p;
    }();
    return page;
}

QImage picture(std::string_view) {
    static const QImage img = [] {
        QImage i(320, 200, QImage::Format_RGB32);
        i.fill(Qt::darkGreen);
        return i;
    }();
    return img;
}

void layoutAt(benchmark::State &state, int width, bool cold = false) {
    const std::string &page = longChapter();
    int links = 0, pictures = 0, words = 0;
    for (auto _ : state) {
        if (cold) varn2a::forgetWordWidths();
        const varn2a::PageLayout l = varn2a::layoutPage(page, width, 16, picture);
        benchmark::DoNotOptimize(l.ytext);
        links = static_cast<int>(l.links.size());
        words = pictures = 0;
        for (const auto &it : l.items) {
            words += it.kind == varn2a::PageItem::Word;
            pictures += it.kind == varn2a::PageItem::Picture;
        }
    }
    state.counters["bytes"] = double(page.size());
    state.counters["words"] = words;
    state.counters["hotspots"] = links;
    state.counters["pictures"] = pictures;
}

void BM_Layout_300(benchmark::State &s) { layoutAt(s, 300); }
void BM_Layout_456(benchmark::State &s) { layoutAt(s, 456); }
void BM_Layout_900(benchmark::State &s) { layoutAt(s, 900); }
// A first layout: every word measured.
void BM_Layout_456_FirstTime(benchmark::State &s) { layoutAt(s, 456, true); }
BENCHMARK(BM_Layout_300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout_456)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout_900)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout_456_FirstTime)->Unit(benchmark::kMillisecond);

// A page of n nested big (or small) tags, each before a word: about 50 KB at 10 000 tags. The
// time grows with the length of the page, as for any page.
void nestedSizes(benchmark::State &state, const char *tag) {
    const int n = static_cast<int>(state.range(0));
    std::string page = "<br>";
    for (int k = 0; k < n; ++k) page += std::string("<") + tag + ">w ";
    int height = 0;
    for (auto _ : state) {
        varn2a::forgetWordWidths();
        const varn2a::PageLayout l = varn2a::layoutPage(page, 456, 16, picture);
        height = l.ytext;
        benchmark::DoNotOptimize(height);
    }
    state.counters["bytes"] = double(page.size());
    state.counters["height"] = height;
    state.SetComplexityN(n);
}
void BM_Layout_NestedBig(benchmark::State &s) { nestedSizes(s, "big"); }
void BM_Layout_NestedSmall(benchmark::State &s) { nestedSizes(s, "small"); }
BENCHMARK(BM_Layout_NestedBig)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Layout_NestedSmall)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return varnbench::runWithGuiApplication(argc, argv); }
