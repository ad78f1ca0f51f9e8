/*
 * Turns a face set and a face number, counted from 1, into the names of its still picture, its
 * animation and the movement within that animation.
 */
#include "table/ChatMessages.h"

namespace quorvel {

namespace {

// Position matters: face n uses entry n - 1. A name too many does not compile, but one too few
// leaves a null pointer at the end.
constexpr std::array<const char*, faceCount(FaceSet::Standard)> standardMovements{
    "biaoqian_ku",        "biaoqing_weiqu",     "biaoqing_shuai",   "biaoqing_youqian",  "biaoqing_guzhagn",
    "biaoqing_naohuo",    "biaoqing_laidawoa",  "biaoqing_wuyu",    "biaoqian_maohan",   "biaoqian_daxiao",
    "biaoqing_shaoxiang", "biaoqian_ai",        "biaoqing_yiwen",   "biaoqian_wabikong", "biaoqian_maimeng",
    "biaoqian_jianxiao",  "biaoqian_zhuakuang", "biaoqian_touxiang"};

constexpr std::array<const char*, faceCount(FaceSet::Vip)> vipMovements{
    "biaoqian_bq_dese",        "biaoqian_zhengjing",     "biaoqian_biaoqing_bye",     "biaoqian_bq_shengqi",
    "biaoqian_bq_maimeng",     "biaoqian_biaoqing_kuqi", "biaoqian_biaoqing_kelian",  "biaoqian_biaoqing_houhui",
    "biaoqian_biaoqing_ganga", "biaoqiang_bq_feiwen",    "biaoqian_biaoqing_dengdai", "biaoqian_bq_daxiao"};

} // namespace

QString facePicture(FaceSet set, int number)
{
    // The number goes into the path unchecked, unlike in faceMovement.
    return QString(set == FaceSet::Standard ? "chat/face/%1.png" : "VIPFace/%1.png").arg(number);
}

QString faceAnimation(FaceSet set)
{
    return set == FaceSet::Standard ? "FLA_DT_tongyong_biaoqing" : "fla_biaoqing_houzi_zong";
}

QString faceMovement(FaceSet set, int number)
{
    // The range depends on the set: 13 is a standard face but unknown as a VIP one. Standard 18
    // and 19 both give the last entry.
    const bool known = number >= 1 && number <= faceCount(set);
    if (set == FaceSet::Standard)
        return known ? standardMovements[number - 1] : standardMovements.back();
    return known ? vipMovements[number - 1] : "";
}

} // namespace quorvel
