#include "render/pixelpool.h"

#include <cstdlib>
#include <deque>
#include <mutex>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

// Small pictures come from the ordinary heap, which reuses them anyway.
constexpr qint64 smallestPooled = 1 << 20;
// A run needs two pictures while the window still holds the previous two.
constexpr std::size_t idleLimit = 4;

#ifdef MADV_HUGEPAGE
// Touching fresh memory for the first time costs a page fault per page, far
// more than drawing on it; in pages of 2 MB it costs about a fill.
constexpr qint64 hugePage = 2 << 20;
#endif

struct Block
{
    void* data = nullptr;
    qint64 bytes = 0;
};

class Pool
{
public:
    Block take(qint64 bytes)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Newest first; a block may be up to half again as large, so a huge
        // one is not held for a small picture.
        for (auto it = m_idle.rbegin(); it != m_idle.rend(); ++it) {
            if (it->bytes >= bytes && it->bytes <= bytes + bytes / 2) {
                const Block block = *it;
                m_idle.erase(std::next(it).base());
                m_idleBytes -= block.bytes;
                return block;
            }
        }
        return {};
    }

    void give(Block block)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_idle.push_back(block);
        m_idleBytes += block.bytes;
        // The oldest go first: sizes no longer drawn drop out by themselves.
        while (m_idle.size() > idleLimit || m_idleBytes > pooledBytesLimit) {
            std::free(m_idle.front().data);
            m_idleBytes -= m_idle.front().bytes;
            m_idle.pop_front();
        }
    }

    qint64 idleBytes()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_idleBytes;
    }

private:
    std::mutex m_mutex;
    std::deque<Block> m_idle;
    qint64 m_idleBytes = 0;
};

// Never destroyed: a picture may be released during or after static
// destruction, and idle memory goes back with the process.
Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

// Fresh memory for at least `bytes`; the block says how much it has, which
// may be more: a picture growing a little then fits it still.
Block freshBlock(qint64 bytes)
{
#ifdef MADV_HUGEPAGE
    if (bytes >= hugePage) {
        const qint64 rounded = (bytes + hugePage - 1) / hugePage * hugePage;
        void* data = nullptr;
        if (posix_memalign(&data, std::size_t(hugePage), std::size_t(rounded)) != 0)
            return {};
        madvise(data, std::size_t(rounded), MADV_HUGEPAGE); // only a hint: ordinary pages do as well
        return {data, rounded};
    }
#endif
    return {std::malloc(std::size_t(bytes)), bytes};
}

void giveBack(void* info)
{
    Block* block = static_cast<Block*>(info);
    pool().give(*block);
    delete block;
}

} // namespace

QImage pooledImage(QSize size)
{
    if (size.isEmpty())
        return QImage();
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes < smallestPooled)
        return QImage(size, QImage::Format_RGB32);
    Block block = pool().take(bytes);
    if (!block.data) {
        block = freshBlock(bytes);
        if (!block.data)
            return QImage();
    }
    return QImage(static_cast<uchar*>(block.data), size.width(), size.height(), qsizetype(size.width()) * 4,
                  QImage::Format_RGB32, giveBack, new Block(block));
}

qint64 pooledBytes()
{
    return pool().idleBytes();
}
