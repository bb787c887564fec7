// The table of countries, by two-letter code. scripts/make_countries.py fills its asset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/ui/sprite.h"

namespace Vandrel::GameService {

// clang-format off
#define VANDREL_COUNTRY_CODES(X) \
  X(AD) X(AE) X(AF) X(AG) X(AI) X(AL) X(AM) X(AO) X(AQ) X(AR) X(AS) X(AT) X(AU) X(AW) X(AX) X(AZ) \
  X(BA) X(BB) X(BD) X(BE) X(BF) X(BG) X(BH) X(BI) X(BJ) X(BL) X(BM) X(BN) X(BO) X(BQ) X(BR) X(BS) \
  X(BT) X(BW) X(BY) X(BZ) X(CA) X(CD) X(CF) X(CG) X(CH) X(CI) X(CK) X(CL) X(CM) X(CN) X(CO) X(CR) \
  X(CU) X(CV) X(CW) X(CX) X(CY) X(CZ) X(DE) X(DJ) X(DK) X(DM) X(DO) X(DZ) X(EC) X(EE) X(EG) X(EH) \
  X(ER) X(ES) X(ET) X(FI) X(FJ) X(FK) X(FM) X(FO) X(FR) X(GA) X(GB) X(GD) X(GE) X(GF) X(GG) X(GH) \
  X(GI) X(GL) X(GM) X(GN) X(GP) X(GQ) X(GR) X(GT) X(GU) X(GW) X(GY) X(HK) X(HN) X(HR) X(HT) X(HU) \
  X(ID) X(IE) X(IL) X(IM) X(IN) X(IO) X(IQ) X(IR) X(IS) X(IT) X(JE) X(JM) X(JO) X(JP) X(KE) X(KG) \
  X(KH) X(KI) X(KM) X(KN) X(KP) X(KR) X(KW) X(KY) X(KZ) X(LA) X(LB) X(LC) X(LI) X(LK) X(LR) X(LS) \
  X(LT) X(LU) X(LV) X(LY) X(MA) X(MC) X(MD) X(ME) X(MF) X(MG) X(MH) X(MK) X(ML) X(MM) X(MN) X(MO) \
  X(MP) X(MQ) X(MR) X(MS) X(MT) X(MU) X(MV) X(MW) X(MX) X(MY) X(MZ) X(NA) X(NC) X(NE) X(NF) X(NG) \
  X(NI) X(NL) X(NO) X(NP) X(NR) X(NU) X(NZ) X(OM) X(PA) X(PE) X(PF) X(PG) X(PH) X(PK) X(PL) X(PM) \
  X(PR) X(PS) X(PT) X(PW) X(PY) X(QA) X(RE) X(RO) X(RS) X(RU) X(RW) X(SA) X(SB) X(SC) X(SD) X(SE) \
  X(SG) X(SH) X(SI) X(SJ) X(SK) X(SL) X(SM) X(SN) X(SO) X(SR) X(SS) X(ST) X(SV) X(SX) X(SY) X(SZ) \
  X(TC) X(TD) X(TG) X(TH) X(TJ) X(TK) X(TL) X(TM) X(TN) X(TO) X(TR) X(TT) X(TV) X(TW) X(TZ) X(UA) \
  X(UG) X(US) X(UY) X(UZ) X(VC) X(VE) X(VG) X(VI) X(VN) X(VU) X(WF) X(WS) X(XK) X(YE) X(YT) X(ZA) \
  X(ZM) X(ZW)
// clang-format on

#define VANDREL_ENUMERATOR(code) code,
enum class ECountryCode { VANDREL_COUNTRY_CODES(VANDREL_ENUMERATOR) };
#undef VANDREL_ENUMERATOR

// "FR"; the number in decimal for a value that has no name.
std::string NameOf(ECountryCode code);

struct CountryCodeData {
  static void Describe(platform::TypeBuilder<CountryCodeData>& type);

  ECountryCode code = ECountryCode::AD;
  platform::Ref<platform::Sprite> icon;
  std::string name;
};

class CountryCode : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<CountryCode>& type);

  // By a code's exact name, or by its number (the index error beyond the table). Any other text gives the
  // first record.
  const CountryCodeData& Get(std::string_view code) const;

  std::vector<CountryCodeData> countryCodeDatas;  // in the order of the codes
};

}  // namespace Vandrel::GameService
