// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sizes, in points, at which a PDF written by Qt shows its text: for each operator that shows
// text, the font size times the scale of the text matrix and of the current transformation.
// Reads the compressed content streams; enough for the PDFs this program writes.
#pragma once

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline void CollectTextSizes(const std::string& content, std::vector<double>& sizes) {
    std::istringstream in(content);
    std::vector<double> operands, saved;
    double ctm = 1, tm = 1, font = 0;
    const auto scale = [&operands] {
        if (operands.size() < 6) return 1.0;
        const double* m = &operands[operands.size() - 6];
        return std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2]));
    };
    std::string token;
    while (in >> token) {
        char* end = nullptr;
        const double value = std::strtod(token.c_str(), &end);
        if (end != token.c_str() && *end == '\0') {
            operands.push_back(value);
            continue;
        }
        if (token == "q") saved.push_back(ctm);
        if (token == "Q" && !saved.empty()) {
            ctm = saved.back();
            saved.pop_back();
        }
        if (token == "cm") ctm *= scale();
        if (token == "BT") tm = 1;
        if (token == "Tm") tm = scale();
        if (token == "Tf" && !operands.empty()) font = operands.back();
        if (token == "Tj" || token == "TJ" || token == "'" || token == "\"") sizes.push_back(font * tm * ctm);
        if (token.front() != '<' && token.front() != '[' && token.front() != '(') operands.clear();
    }
}

inline std::vector<double> PdfTextSizes(const std::string& pdf) {
    std::vector<double> sizes;
    for (std::size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at)) {
        if (at >= 3 && pdf.compare(at - 3, 3, "end") == 0) {
            at += 6;
            continue;
        }
        std::size_t begin = at + 6;
        if (pdf[begin] == '\r') ++begin;
        if (pdf[begin] == '\n') ++begin;
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos) break;
        // Only page contents: not an embedded font (its dictionary gives /Length1) nor an image.
        const std::size_t found = pdf.rfind(" obj", at), object = found == std::string::npos ? 0 : found;
        const std::string dictionary = pdf.substr(object, at - object);
        at = end + 9;
        if (dictionary.find("/Length1") != std::string::npos || dictionary.find("/Subtype") != std::string::npos)
            continue;
        // qUncompress wants the size first, as a hint it grows from.
        QByteArray packed("\x00\x10\x00\x00", 4);
        packed.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
        const QByteArray content = qUncompress(packed);
        if (content.contains("BT") && content.contains("Tf")) CollectTextSizes(content.toStdString(), sizes);
    }
    return sizes;
}

}  // namespace testing_support
