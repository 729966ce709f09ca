#include "starrecord.h"

#include <algorithm>

namespace uhrd {

void SpectralClassText::assign(QStringView line) {
    m_length = std::min<qsizetype>(line.size(), qsizetype(m_chars.size()));
    std::copy_n(line.begin(), m_length, m_chars.begin());
}

} // namespace uhrd
