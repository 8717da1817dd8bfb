/* The floor for the command line: the least a filter can do for `tarvin add`
 * on lines "YYYY-MM-DD N". It parses the date at fixed places and the count
 * as digits, converts the date to a day number and back (Hinnant's
 * days_from_civil and civil_from_days, counted from 1 March of year 0), and
 * writes the answer; it checks nothing else and never refuses. Input is read and output written in blocks
 * of 64 KiB, as tarvin does.
 *
 *   floor_cli < lines > answers
 */
#include <string.h>
#include <unistd.h>

enum { block = 64 * 1024 };

/* Years from 1 on only, so unsigned throughout: the floor needs no negative era. */
static unsigned daysFromCivil(unsigned y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const unsigned era = y / 400, yoe = y - era * 400;
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

static void civilFromDays(unsigned z, unsigned* y, unsigned* m, unsigned* d)
{
    const unsigned era = z / 146097, doe = z - era * 146097;
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = yoe + era * 400 + (*m <= 2);
}

static int writeAll(const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(1, text, size);
        if (n < 0)
            return 0;
        text += n;
        size -= (size_t)n;
    }
    return 1;
}

static unsigned digits(const char* p, int count)
{
    unsigned value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (unsigned)(p[i] - '0');
    return value;
}

static char* answer(const char* line, size_t length, char* out)
{
    if (length < 12)
        return out;
    const unsigned year = digits(line, 4), month = digits(line + 5, 2), day = digits(line + 8, 2);
    unsigned count = 0;
    for (size_t i = 11; i < length && line[i] >= '0' && line[i] <= '9'; ++i)
        count = count * 10 + (unsigned)(line[i] - '0');
    unsigned y, m, d;
    civilFromDays(daysFromCivil(year, month, day) + count, &y, &m, &d);
    out[0] = (char)('0' + y / 1000);
    out[1] = (char)('0' + y / 100 % 10);
    out[2] = (char)('0' + y / 10 % 10);
    out[3] = (char)('0' + y % 10);
    out[4] = '-';
    out[5] = (char)('0' + m / 10);
    out[6] = (char)('0' + m % 10);
    out[7] = '-';
    out[8] = (char)('0' + d / 10);
    out[9] = (char)('0' + d % 10);
    out[10] = '\n';
    return out + 11;
}

int main(void)
{
    static char in[block], out[block + 16];
    size_t held = 0;
    char* next = out;
    for (;;) {
        const ssize_t n = read(0, in + held, sizeof in - held);
        if (n <= 0)
            break;
        const size_t end = held + (size_t)n;
        size_t start = 0;
        const char* newline;
        while ((newline = memchr(in + start, '\n', end - start)) != NULL) {
            next = answer(in + start, (size_t)(newline - (in + start)), next);
            if (next - out > block - 16) {
                if (!writeAll(out, (size_t)(next - out)))
                    return 1;
                next = out;
            }
            start = (size_t)(newline - in) + 1;
        }
        held = end - start;
        memmove(in, in + start, held);
        if (!writeAll(out, (size_t)(next - out)))
            return 1;
        next = out;
    }
    next = answer(in, held, next);
    return writeAll(out, (size_t)(next - out)) ? 0 : 1;
}
