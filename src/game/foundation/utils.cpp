/*
 * Turns amounts into money texts, scales prices and profits by mutation, and places or sizes
 * things on screen. The short forms all end in the 64-bit GetNumberAroundString, and
 * FormatPriceText only adds the dollar sign and the "/s" around its result.
 */
#include "game/foundation/utils.h"

#include <array>

#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspection.h"
#include "services/device_service.h"
#include "services/services.h"

namespace kv {
namespace {

struct MutationFactors {
    float price;
    float profit;
};

// Looked up by the mutation's number, so the rows must stay in the order of Brainrot_Mutation. A
// number outside the table makes at() throw.
constexpr std::array<MutationFactors, kMutationCount> kFactors = {{
    {.price = 1, .profit = 1},     // Default
    {.price = 1, .profit = 1.5f},  // Gold
    {.price = 1.5f, .profit = 3},  // Diamond
    {.price = 2.5f, .profit = 4},  // RainBow
    {.price = 2, .profit = 3.5f},  // Blood
}};

/// A whole factor is exact; a fractional one works in single precision and drops the fraction.
int64_t Scaled(int64_t amount, float factor) {
    // 101 at 1.5 is 151.5 and gives 151. A float holds each whole number only up to 16,777,216, so
    // larger amounts at a fractional factor may come out slightly off.
    return factor == std::floor(factor) ? amount * int64_t(factor) : int64_t(float(amount) * factor);
}

std::string AsMoney(const std::string& amount, TypeTextDisplayBrainRot kind) {
    return "$" + amount + (kind == TypeTextDisplayBrainRot::Profit ? "/s" : "");
}

}  // namespace

std::string Utils::GetNumberAroundString(int64_t number) {
    int64_t unit = 1000;
    for (const char suffix : {'K', 'M', 'B', 'T'}) {
        // Each suffix covers one span of a thousand: K runs from 1,000 to 999,999. Amounts below
        // 1,000, negative ones and those from 1,000,000,000,000,000 up match no span and are
        // written in full.
        if (number >= unit && number < unit * 1000) {
            // Single precision on purpose: 999,999,999 has always read "1000M".
            const float floored = std::floor(float(number) / float(unit) * 10) / 10;
            // 1,250 becomes 1.25, then 12.5, floored to 12, and reads "1.2K".
            return Services::Get().device.GetCulture().Number(floored) + suffix;
        }
        unit *= 1000;
    }
    return std::to_string(number);
}

std::string Utils::GetNumberAroundString(int number) {
    // The largest int is spelled out as 2147483647, where the 64-bit version would give "2.1B".
    return number == INT32_MAX ? std::to_string(number) : GetNumberAroundString(int64_t{number});
}

std::string Utils::FormatPriceText(int64_t value, TypeTextDisplayBrainRot kind) {
    return AsMoney(GetNumberAroundString(value), kind);
}

std::string Utils::FormatPriceText(int value, TypeTextDisplayBrainRot kind) {
    return AsMoney(GetNumberAroundString(value), kind);
}

std::string Utils::GetNumberFormat(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right, an insertion never shifts the places still to come. For -123456 a
    // comma goes in at 4, and the loop stops at 1, so none follows the minus.
    for (int at = int(text.size()) - 3; at > firstDigit; at -= 3) text.insert(size_t(at), 1, ',');
    return text;
}

void Utils::AnimateMoneyChange(ui::Label& text, int from, int to) {
    tween::Value(text, 0, 1, 2, [&text, from, to](float share) {
        // A double holds every int exactly, so the count ends on `to` itself.
        text.SetText(std::to_string(std::llround(std::lerp(double(from), double(to), double(share)))));
    });
}

int64_t Utils::BrainRotPrice(int64_t price, Brainrot_Mutation mutation) {
    return Scaled(price, kFactors.at(size_t(mutation)).price);
}

int Utils::BrainRotProfit(int profit, Brainrot_Mutation mutation) {
    // The cap is applied in 64 bits, before narrowing: 1,000,000,000 at factor 3 is 3,000,000,000
    // and gives 2,147,483,647.
    return int(std::min<int64_t>(Scaled(profit, kFactors.at(size_t(mutation)).profit), INT32_MAX));
}

Vec3 Utils::RandomAround(Vec3 center, float range) {
    return center + Vec3{Random().Float(-range, range), 0, Random().Float(-range, range)};
}

void Utils::SetNativeImage(ui::Picture& image, Vec2 parentSize, float scale) {
    const Vec2 native = image.m_sprite ? Vec2(image.m_sprite->Width(), image.m_sprite->Height()) : parentSize;
    // The smaller ratio lets both sides fit: a 200 by 100 sprite in a 100 by 100 parent has ratios
    // 0.5 and 1, and becomes 100 by 50 before `scale`.
    image.Resize(native * std::min(parentSize.x / native.x, parentSize.y / native.y) * scale);
}

bool Utils::IsPointerOverUIElement() { return ui::WidgetAt(input::PointerPosition()) != nullptr; }

}  // namespace kv
