/*
 * Holds the fixed table of the game's countries and answers lookups by id. Each row ties an id to
 * the text slot of its translated name and to the country's own name. País searches the table for
 * the id and fetches the name through its slot, while RutaDeBandera works out a path from the id
 * alone and does not check that the country exists.
 */
#include "shared/paises.h"

#include "shared/textos.h"

namespace {

// clang-format off
constexpr PaísDelJuego kPaíses[] = {
    {1, 359, "Sverige"}, {2, 313, "England"}, {3, 309, "Deutschland"}, {4, 327, "Italia"}, {5, 316, "France"},
    {6, 333, "México"}, {7, 294, "Argentina"}, {8, 366, "USA"}, {9, 338, "Norge"}, {10, 308, "Danmark"},
    {11, 358, "Suomi"}, {12, 335, "Nederland"}, {13, 339, "Oceania"}, {14, 300, "Canada"},
    {15, 352, "Scotland"}, {16, 324, "Ireland"}, {17, 302, "Chile"}, {18, 304, "Colombia"},
    {19, 365, "Uruguay"}, {20, 367, "Venezuela"}, {21, 343, "Peru"}, {22, 298, "Brasil"},
    {23, 346, "Portugal"}, {24, 356, "South Africa"}, {25, 337, "Nippon"}, {26, 345, "Polska"},
    {27, 321, "India"}, {28, 303, "China"}, {29, 317, "Hanguk"}, {30, 347, "Prathet Thai"},
    {31, 362, "Türkiye"}, {32, 334, "Misr"}, {33, 340, "Österreich"}, {34, 349, "Rossiya"},
    {35, 314, "España"}, {36, 348, "România"}, {37, 325, "Ísland"}, {38, 295, "België"},
    {39, 332, "Malaysia"}, {40, 351, "Schweiz"}, {41, 353, "Singapore"}, {42, 320, "Hrvatska"},
    {43, 357, "Srbija"}, {44, 331, "Magyarország"}, {45, 318, "Hellas"}, {46, 301, "Ceska republika"},
    {47, 312, "Eesti"}, {48, 328, "Latvija"}, {49, 322, "Indonesia"}, {50, 344, "Philippines"},
    {51, 326, "Israel"}, {52, 360, "Taiwan"}, {53, 319, "Hong Kong"}, {55, 299, "Bulgaria"},
    {56, 306, "Cymru"}, {57, 355, "Slovenija"}, {61, 329, "Lietuva"}, {62, 363, "Ukraina"},
    {63, 297, "Bosna i Hercegovina"}, {64, 341, "Pakistan"}, {65, 368, "Vietnam"}, {66, 354, "Slovakia"},
    {67, 342, "Paraguay"}, {68, 311, "Ecuador"}, {69, 296, "Bolivia"}, {70, 336, "Nigeria"},
    {71, 315, "Føroyar"}, {72, 293, "Al Maghrib"}, {75, 350, "Saudi Arabia"}, {76, 361, "Tunisiyah"},
    {77, 305, "Costa Rica"}, {78, 364, "United Arab Emirates"}, {79, 330, "Luxembourg"}, {80, 323, "Iran"},
    {82, 307, "Cyprus"}, {83, 310, "Dominican Republic"}, {86, 762, "Sénégal"}, {87, 763, "Belarus"},
    {88, 764, "Northern Ireland"}, {89, 765, "Jamaica"}, {90, 766, "Kenya"}, {91, 767, "Panamá"},
    {92, 768, "FYR Macedonia"}, {94, 769, "Shqiperia"}, {95, 770, "Honduras"}, {96, 771, "El Salvador"},
    {97, 772, "Malta"}, {98, 773, "Kyrgyzstan"}, {99, 774, "Moldova"}, {100, 775, "Sakartvelo"},
    {101, 776, "Andorra"}, {102, 777, "Guatemala"}, {103, 778, "Al Urdun"}, {104, 779, "Hayastan"},
    {105, 780, "Trinidad & Tobago"}, {121, 781, "Nicaragua"}, {122, 782, "Kazakhstan"},
    {123, 783, "Suriname"}, {125, 784, "Liechtenstein"}, {126, 785, "Al Jazair"}, {127, 786, "Mongol Uls"},
    {128, 787, "Lubnan"}, {129, 788, "Bahrain"}, {130, 789, "Barbados"}, {131, 790, "Cabo Verde"},
    {132, 791, "Côte d’Ivoire"}, {133, 792, "Azðrbaycan"}, {134, 793, "Al Kuwayt"}, {135, 794, "Al Iraq"},
    {136, 795, "Crna Gora"}, {137, 796, "Angola"}, {138, 797, "Bangladesh"}, {139, 798, "Al Yaman"},
    {140, 799, "Uman"}, {142, 800, "Moçambique"}, {143, 801, "Negara Brunei Darussalam"},
    {144, 802, "Republic of Ghana"}, {145, 803, "Prateh Kampuchea"}, {147, 804, "Benin"},
    {148, 805, "Suriyah"}, {149, 806, "Dawlat Qatar"}, {150, 807, "Tanzania"},
};
// clang-format on

} // namespace

// The span looks straight into the constant table, so it stays valid for the whole run. Ids have
// gaps, 53 being followed by 55, so an id must not be used as an index into it.
std::span<const PaísDelJuego> Países()
{
    return kPaíses;
}

QString País(const QString& número)
{
    // Text that is no number converts to 0, which no row has as its id, so the search runs to the
    // end of the table.
    const auto* país = std::ranges::find(kPaíses, número.toInt(), &PaísDelJuego::id);
    // The end must be ruled out before the row is read. Writing the id back as text then rejects
    // other spellings that convert to the same number: "35" gives the text of slot 314, but "035"
    // gives nothing.
    return país != std::end(kPaíses) && QString::number(país->id) == número ? Texto(país->ranura) : QString();
}

QString RutaDeBandera(int id)
{
    // Flags are numbered from 100 upwards, so id 35 gives 135.gif. The sum is made in 64 bits, so
    // that even the largest int cannot overflow it.
    return QString(":/banderas/%1.gif").arg(100LL + id);
}
