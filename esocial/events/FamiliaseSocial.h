#pragma once

#include "esocial/events/S1000.h"
#include "esocial/events/S1005.h"
#include "esocial/events/S1010.h"
#include "esocial/events/S1020.h"
#include "esocial/events/S1030.h"
#include "esocial/events/S1050.h"
#include "esocial/events/S1060.h"
#include "esocial/events/S1200.h"
#include "esocial/events/S1210.h"
#include "esocial/events/S1280.h"
#include "esocial/events/S1298.h"
#include "esocial/events/S1299.h"
#include "esocial/events/S1300.h"
#include "esocial/events/S2190.h"
#include "esocial/events/S2200.h"
#include "esocial/events/S2205.h"
#include "esocial/events/S2206.h"
#include "esocial/events/S2210.h"
#include "esocial/events/S2220.h"
#include "esocial/events/S2230.h"
#include "esocial/events/S2240.h"
#include "esocial/events/S2250.h"
#include "esocial/events/S2260.h"
#include "esocial/events/S2299.h"
#include "esocial/events/S2300.h"
#include "esocial/events/S2306.h"
#include "esocial/events/S2399.h"
#include "esocial/events/S3000.h"

#include <functional>
#include <span>

namespace kx::esocial {

class TKdxeSocial;
class TFamiliaeSocial;

// The four families, in the order every step and the lot visit them.
enum TFamiliaId { famIniciais, famTabelas, famNaoPeriodicos, famPeriodicos };

// The lot group of a family: 1 initial and table events, 2 non-periodic,
// 3 periodic.
int GrupoDaFamilia(TFamiliaId familia);

// One list of a family: its kind, the root element it is signed on, its
// schema, and how to reach the list inside its family.
struct TMembroFamilia {
    TFamiliaId Familia;
    TTipoEvento TipoEvento;
    const char *Raiz;
    TeSocialSchema Schema;
    int (*Contar)(const TFamiliaeSocial &);
    void (*Limpar)(TFamiliaeSocial &);
    TeSocialEvento &(*Evento)(TFamiliaeSocial &, int);
};

// Every list of the four families in visiting order. The kinds that have no
// writer in this system hold no list: nothing could ever fill one.
std::span<const TMembroFamilia> MembrosDasFamilias();

// The lot group of a kind; 0 for a kind no family holds.
int GrupoDoTipoEvento(TTipoEvento tipo);

// What the four families share: the steps walk the family's rows of the
// member table. A step stops at the first event that fails; the events
// before it keep their new state and the exception reaches the caller.
class TFamiliaeSocial
{
public:
    TFamiliaeSocial(TKdxeSocial *owner, TFamiliaId familia) : m_owner(owner), m_familia(familia) {}
    virtual ~TFamiliaeSocial() = default;
    TFamiliaeSocial(const TFamiliaeSocial &) = delete;
    TFamiliaeSocial &operator=(const TFamiliaeSocial &) = delete;

    TFamiliaId Familia() const { return m_familia; }
    std::span<const TMembroFamilia> Membros() const;

    int Count() const;
    void Clear();
    void Generate();
    // Each event signed on its list's root; the signed text becomes its XML.
    void Sign();
    void Validate();
    // Each event to the employer's dated folder as Id digits, "-", code,
    // "-", its position in its list, ".xml"; noted in the component's
    // Eventos.Gerados. The folder is made even when there is nothing to save.
    void Save();

    // Every event of the family with its list's row and its position, the
    // count of each list taken when its loop starts.
    void ForEach(const std::function<void(const TMembroFamilia &, int, TeSocialEvento &)> &passo);

private:
    TKdxeSocial *m_owner; // not owned
    TFamiliaId m_familia;
};

class TIniciais : public TFamiliaeSocial
{
public:
    explicit TIniciais(TKdxeSocial *owner);
    TS1000Collection S1000;
    TS1005Collection S1005;
};

class TTabelas : public TFamiliaeSocial
{
public:
    explicit TTabelas(TKdxeSocial *owner);
    TS1010Collection S1010;
    TS1020Collection S1020;
    TS1030Collection S1030;
    TS1050Collection S1050;
    TS1060Collection S1060;
};

class TNaoPeriodicos : public TFamiliaeSocial
{
public:
    explicit TNaoPeriodicos(TKdxeSocial *owner);
    TS2190Collection S2190;
    TS2200Collection S2200;
    TS2205Collection S2205;
    TS2206Collection S2206;
    TS2210Collection S2210;
    TS2220Collection S2220;
    TS2230Collection S2230;
    TS2240Collection S2240;
    TS2250Collection S2250;
    TS2260Collection S2260;
    TS2299Collection S2299;
    TS2300Collection S2300;
    TS2306Collection S2306;
    TS2399Collection S2399;
    TS3000Collection S3000;
};

class TPeriodicos : public TFamiliaeSocial
{
public:
    explicit TPeriodicos(TKdxeSocial *owner);
    TS1200Collection S1200;
    TS1210Collection S1210;
    TS1280Collection S1280;
    TS1298Collection S1298;
    TS1299Collection S1299;
    TS1300Collection S1300;
};

} // namespace kx::esocial
