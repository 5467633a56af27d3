// The icons of the game. The icon font has thousands more; its style sheet lists their codes.
#pragma once

#include "engine/ui/text.h"

namespace qv::icons {

// Getting about
constexpr Icon close{0xf0156};
// Codes like this one lie above 0xffff, so a glyph takes four bytes in UTF-8 and does not fit in
// one 16-bit character. On the ready button of the lobby this icon changes places with close, so
// the two should stay easy to tell apart.
constexpr Icon check{0xf0e1e};
constexpr Icon back{0xf0731};
constexpr Icon forward{0xf0734};
constexpr Icon left{0xf0141};
constexpr Icon right{0xf0142};
/// From a value to what it becomes, in reading order.
constexpr Icon towards{0xf004d};
constexpr Icon up{0xf0143};
constexpr Icon down{0xf0140};
// Marks both the making of a room and an empty place for a car, so it has to read as "add" in
// general.
constexpr Icon plus{0xf11ec};
constexpr Icon minus{0xf1639};
constexpr Icon home{0xf02dc};
constexpr Icon menu{0xf035c};
constexpr Icon settings{0xf0493};
constexpr Icon info{0xf02fc};
constexpr Icon help{0xf02d7};
constexpr Icon warning{0xf0026};
// Stands on the unusable button of the gallery and, in gold, on a car place that is still to be
// bought.
constexpr Icon lock{0xf033e};
constexpr Icon unlock{0xf0fc6};
// On the button that searches for rooms again, while search is the large mark shown in the hint
// beside it.
constexpr Icon refresh{0xf0450};
constexpr Icon restart{0xf0709};
constexpr Icon exit{0xf0a48};
constexpr Icon search{0xf0349};
constexpr Icon sort{0xf04ba};
constexpr Icon edit{0xf03eb};
constexpr Icon save{0xf0193};
constexpr Icon copy{0xf018f};
constexpr Icon trash{0xf01b4};
constexpr Icon eye{0xf0208};
constexpr Icon eyeOff{0xf0209};
constexpr Icon folder{0xf024b};
constexpr Icon file{0xf0223};

// Garage and shop
constexpr Icon garage{0xf12d3};
constexpr Icon car{0xf07ab};
constexpr Icon sportsCar{0xf07ac};
constexpr Icon cars{0xf0b6e};
constexpr Icon carKey{0xf0b6d};
constexpr Icon shop{0xf04dc};
constexpr Icon cart{0xf0110};
constexpr Icon gift{0xf0e44};
constexpr Icon box{0xf0726};
constexpr Icon cards{0xf0638};
constexpr Icon coins{0xf188f};
constexpr Icon tag{0xf04f9};
constexpr Icon sale{0xf046f};
constexpr Icon video{0xf1705};
constexpr Icon wheelOfLuck{0xf0ea4};
constexpr Icon calendar{0xf09d3};
constexpr Icon infinity{0xf06e4};
// Has the same name as the function kit::paint, so code that opens both namespaces with
// using-directives must qualify it.
constexpr Icon paint{0xf0665};
constexpr Icon palette{0xf03d8};
constexpr Icon rim{0xf1896};
constexpr Icon spoiler{0xf0e1b};
constexpr Icon window{0xf0b6b};
constexpr Icon plate{0xf0b77};
constexpr Icon suspension{0xf152d};
constexpr Icon camber{0xf0937};
constexpr Icon wrench{0xf05b7};
constexpr Icon tools{0xf1064};
constexpr Icon upgrade{0xf005f};
constexpr Icon engine{0xf01fa};
constexpr Icon turbo{0xf101a};
constexpr Icon weight{0xf05a2};
constexpr Icon water{0xf058c};

// Levels
constexpr Icon flag{0xf023c};
constexpr Icon trophy{0xf0538};
constexpr Icon medal{0xf0987};
constexpr Icon star{0xf04ce};
// Drawn at a size of only 13 in the host's badge, so a replacement must stay readable when small.
constexpr Icon crown{0xf01a5};
constexpr Icon boss{0xf068c};
constexpr Icon story{0xf05da};
constexpr Icon parking{0xf03e3};
constexpr Icon map{0xf034d};
constexpr Icon marker{0xf034e};
constexpr Icon road{0xf0462};
constexpr Icon city{0xf0a36};
constexpr Icon timer{0xf13ab};
constexpr Icon clock{0xf0150};
constexpr Icon podium{0xf0d25};
constexpr Icon target{0xf08c9};

// Driving
constexpr Icon steering{0xf04d4};
constexpr Icon speed{0xf04c5};
constexpr Icon gearbox{0xf0f40};
constexpr Icon brake{0xf0c48};
constexpr Icon handbrake{0xf0d5f};
constexpr Icon nitro{0xf0238};
constexpr Icon bolt{0xf140b};
constexpr Icon horn{0xf00e6};
constexpr Icon lowBeam{0xf0c4a};
constexpr Icon highBeam{0xf0c4c};
constexpr Icon fogLight{0xf0c4b};
constexpr Icon hazard{0xf0c89};
constexpr Icon siren{0xf078f};
constexpr Icon smoke{0xf1799};
constexpr Icon smallLights{0xf0d63};
constexpr Icon dance{0xf1056};
constexpr Icon crabWalk{0xf0e78};
constexpr Icon jump{0xf0799};
constexpr Icon torch{0xf0244};
constexpr Icon spin{0xf1999};
constexpr Icon flare{0xf0d72};
constexpr Icon drift{0xf0d64};
constexpr Icon fuel{0xf0298};
constexpr Icon repair{0xf1814};
constexpr Icon power{0xf0425};
constexpr Icon camera{0xf0100};
constexpr Icon videoCamera{0xf0567};
constexpr Icon mirror{0xf179f};
constexpr Icon reset{0xf006f};
constexpr Icon joystick{0xf0e33};
constexpr Icon tilt{0xf0885};
constexpr Icon gamepad{0xf0297};
constexpr Icon keyboard{0xf030c};
constexpr Icon traffic{0xf052b};
constexpr Icon fog{0xf0591};
constexpr Icon screen{0xf0379};

// Sound
constexpr Icon play{0xf040a};
constexpr Icon pause{0xf03e4};
constexpr Icon stop{0xf04db};
constexpr Icon next{0xf04ad};
constexpr Icon previous{0xf04ae};
constexpr Icon repeat{0xf0456};
constexpr Icon music{0xf075a};
constexpr Icon volume{0xf057e};
constexpr Icon mute{0xf0581};

// People
constexpr Icon profile{0xf0004};
// Heads the lobby and stands beside the player count of each room in the list.
constexpr Icon players{0xf0849};
// Heads the room list, and is the badge that shares its spot on a player's row with the crown of
// the host.
constexpr Icon wifi{0xf05a9};
constexpr Icon share{0xf0497};
constexpr Icon mail{0xf01ee};
constexpr Icon chat{0xf0b79};
constexpr Icon send{0xf048a};
constexpr Icon heart{0xf02d1};
constexpr Icon web{0xf059f};
constexpr Icon support{0xf0d70};
constexpr Icon phone{0xf011c};

}  // namespace qv::icons
