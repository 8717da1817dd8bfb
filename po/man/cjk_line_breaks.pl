#!/usr/bin/perl
# groff breaks lines only at blanks, and Japanese and Chinese leave none
# between words: give it a break point (\:) after each such character,
# never before closing punctuation nor after an opening bracket, and set
# the page ragged right, since a line has too few blanks to be justified.
#   cjk_line_breaks.pl PAGE > PAGE-WITH-BREAKS
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));

my $wide = qr/[\p{Han}\p{Hiragana}\p{Katakana}\x{30FC}\x{3000}-\x{303F}\x{FF01}-\x{FF60}]/;
# Closing punctuation, the long vowel mark and the small kana.
my $closing = qr/[\x{3001}\x{3002}\x{FF0C}\x{FF0E}\x{FF09}\x{300D}\x{300F}\x{3011}\x{FF01}\x{FF1F}\x{FF1A}\x{FF1B}\x{30FC}\x{3005}
                  \x{3041}\x{3043}\x{3045}\x{3047}\x{3049}\x{3063}\x{3083}\x{3085}\x{3087}
                  \x{30A1}\x{30A3}\x{30A5}\x{30A7}\x{30A9}\x{30C3}\x{30E3}\x{30E5}\x{30E7}]/x;
my $opening = qr/[\x{FF08}\x{300C}\x{300E}\x{3010}]/;
while (my $line = <>) {
    $line =~ s/(?!$opening)($wide)(?=\S)(?!$closing)/$1\\:/g;
    print $line;
    print ".ad l\n" if $line =~ /^\.TH /;
}
