#include "taxes/DirfClassificador.h"

#include "common/NumberFormat.h"

#include <QStringList>

namespace kx::taxes::dirf {

// The conditions of the rules, named for the tables below.
namespace condicoes {

bool classe(const LinhaResultado &l, std::initializer_list<const char *> classes)
{
    for (const char *c : classes)
        if (l.gprov == QLatin1String(c))
            return true;
    return false;
}

bool tributavel(const LinhaResultado &l) { return l.ir == QLatin1String("S"); }
bool provento(const LinhaResultado &l) { return l.rd == QLatin1String("R"); }
bool decimo(const LinhaResultado &l) { return l.tipo == QLatin1String("D"); }
bool rescisao(const LinhaResultado &l) { return l.tipo == QLatin1String("R"); }
bool codigo275(const LinhaResultado &l) { return l.codch == QLatin1String("275"); }

// An earning of the ordinary months: neither a 13th salary nor profits.
bool rendimentoDoMes(const LinhaResultado &l)
{
    return provento(l) && !classe(l, {"13", "3R", "R3", "LD", "DI"}) && !decimo(l);
}

// Of the non-taxable earnings, those that are retirement income: not the
// allowances, bonuses and overtime the other boxes or no box take.
bool isentoAposentadoria(const LinhaResultado &l)
{
    return rendimentoDoMes(l) && !tributavel(l)
           && !classe(l, {"SF", "AI", "AP", "A1", "FR", "MF", "RM", "AD", "HE", "OR", "WR"})
           && !l.gprov.startsWith(QLatin1Char('F'));
}

bool tributavelDoMes(const LinhaResultado &l) { return rendimentoDoMes(l) && tributavel(l); }
bool tributavelDoMes0561(const LinhaResultado &l) { return tributavelDoMes(l) && !codigo275(l); }
bool indenizacao(const LinhaResultado &l) { return provento(l) && rescisao(l) && !tributavel(l); }
bool planoSaude(const LinhaResultado &l) { return classe(l, {"PS"}); }
bool lucros(const LinhaResultado &l) { return classe(l, {"LD"}); }
bool abonoPecuniario(const LinhaResultado &l) { return classe(l, {"AP", "A1"}); }
bool salarioFamilia(const LinhaResultado &l) { return classe(l, {"SF"}); }
bool outrosIsentos(const LinhaResultado &l) { return classe(l, {"OR"}) && !tributavel(l); }
bool previdencia(const LinhaResultado &l) { return classe(l, {"IN", "IA"}); }
bool previdenciaDoMes(const LinhaResultado &l) { return (classe(l, {"IN"}) && !decimo(l)) || classe(l, {"IA"}); }
bool previdencia13(const LinhaResultado &l) { return decimo(l) && classe(l, {"IN"}); }
bool pensao(const LinhaResultado &l) { return classe(l, {"PA"}); }
bool pensaoDoMes(const LinhaResultado &l) { return pensao(l) && !decimo(l); }
bool pensao13(const LinhaResultado &l) { return pensao(l) && decimo(l); }
bool planoDoMes(const LinhaResultado &l) { return planoSaude(l) && !decimo(l); }
bool plano13(const LinhaResultado &l) { return planoSaude(l) && decimo(l); }
bool impostoDoMes(const LinhaResultado &l) { return classe(l, {"IR"}) && !decimo(l); }
bool imposto13(const LinhaResultado &l) { return classe(l, {"IR"}) && decimo(l); }
bool decimoTerceiro(const LinhaResultado &l) { return (tributavel(l) && decimo(l)) || classe(l, {"R3", "DI"}); }
bool decimoTerceiro0561(const LinhaResultado &l) { return decimoTerceiro(l) || codigo275(l); }
bool previdenciaAutonomo(const LinhaResultado &l) { return classe(l, {"IA"}); }
bool impostoAutonomo(const LinhaResultado &l) { return classe(l, {"IR"}); }
bool rendimentoAutonomo(const LinhaResultado &l) { return provento(l) && !lucros(l); }

const char *const TextoLucros = "Lucros Distr.";
const char *const TextoAbono = "Ab.Pecuniário";
const char *const TextoSalarioFamilia = "Salario Familia";

} // namespace condicoes

using namespace condicoes;

const TabelaRegras &regrasComprovante()
{
    static const TabelaRegras t{
        {"1", tributavelDoMes, Alvo::Caixa03_01},
        {"2", isentoAposentadoria, Alvo::Caixa04_01},
        {"3", previdencia, Alvo::Caixa03_02},
        {"4", pensao, Alvo::Caixa03_04},
        {"5", impostoDoMes, Alvo::Caixa03_05},
        {"6", indenizacao, Alvo::Caixa04_06},
        {"7", planoSaude, Alvo::Caixa04_07, Coluna::Mes, Descricao::PlanoSaude},
        {"8", lucros, Alvo::Caixa04_07, Coluna::Mes, Descricao::Lucros},
        {"9", abonoPecuniario, Alvo::Caixa04_07, Coluna::Mes, Descricao::AbonoPecuniario},
        {"10", salarioFamilia, Alvo::Caixa04_07, Coluna::Mes, Descricao::SalarioFamilia},
        {"11", outrosIsentos, Alvo::Caixa04_07, Coluna::Mes, Descricao::OutrosIsentos},
        {"12", decimoTerceiro, Alvo::Caixa05_01},
        {"13", imposto13, Alvo::Caixa05_02},
    };
    return t;
}

const TabelaRegras &regrasDirf0561()
{
    static const TabelaRegras t{
        {"a", tributavelDoMes0561, Alvo::RendTrib},
        {"b", indenizacao, Alvo::Indeniz},
        {"c", planoSaude, Alvo::OutrosIsentos, Coluna::Mes, Descricao::PlanoSaude},
        {"d", lucros, Alvo::OutrosIsentos, Coluna::Mes, Descricao::Lucros},
        {"e", abonoPecuniario, Alvo::OutrosIsentos, Coluna::Mes, Descricao::AbonoPecuniario},
        {"f", salarioFamilia, Alvo::OutrosIsentos, Coluna::Mes, Descricao::SalarioFamilia},
        {"g", outrosIsentos, Alvo::OutrosIsentos, Coluna::Mes, Descricao::OutrosIsentos},
        {"h", previdenciaDoMes, Alvo::PrevOficial},
        {"i", impostoDoMes, Alvo::IrRetido},
        {"j", pensaoDoMes, Alvo::Pensao},
        {"k", decimoTerceiro0561, Alvo::RendTrib, Coluna::Decimo},
        {"l", imposto13, Alvo::IrRetido, Coluna::Decimo},
        {"l", previdencia13, Alvo::PrevOficial, Coluna::Decimo},
        {"l", pensao13, Alvo::Pensao, Coluna::Decimo},
    };
    return t;
}

TabelaRegras regrasDirf0561(const Variante0561 &v)
{
    TabelaRegras t;
    for (const Regra &r : regrasDirf0561()) {
        const char n = r.nome[0];
        if ((n == 'b' && !v.indenizacoes) || (QByteArray("cdefg").contains(n) && !v.outrosIsentos))
            continue;
        if (r.alvo == Alvo::Pensao && v.pensao != 'A')
            continue;
        t.push_back(r);
    }
    if (v.pensao == 'B')
        t.push_back({"j", pensao, Alvo::Pensao});
    if (v.planoPrevidencia) {
        t.push_back({"pp", planoDoMes, Alvo::PrevPrivada});
        t.push_back({"pp", plano13, Alvo::PrevPrivada, Coluna::Decimo});
    }
    return t;
}

const TabelaRegras &regrasDirf0588()
{
    static const TabelaRegras t{
        {"IA", previdenciaAutonomo, Alvo::PrevOficial, Coluna::Mes, Descricao::Nenhuma, true},
        {"IR", impostoAutonomo, Alvo::IrRetido, Coluna::Mes, Descricao::Nenhuma, true},
        {"R", rendimentoAutonomo, Alvo::RendTrib, Coluna::Mes, Descricao::Nenhuma, true},
        {"LD", lucros, Alvo::Lucros},
    };
    return t;
}

const TabelaRegras &regrasDirfRendimento()
{
    static const TabelaRegras t = [] {
        TabelaRegras r;
        for (const Regra &regra : regrasDirf0561())
            if (QByteArray("abhikl").contains(regra.nome[0]))
                r.push_back(regra);
        return r;
    }();
    return t;
}

double Acumulador::somaMeses() const
{
    double s = 0;
    for (double m : meses)
        s += m;
    return s;
}

Classificador::Classificador(const TabelaRegras &regras)
    : m_regras(&regras)
{
}

void Classificador::zera()
{
    m_valores = {};
    m_descrito = {};
}

void Classificador::descreve(Descricao d, const LinhaResultado &linha)
{
    bool &descrito = m_descrito[size_t(d)];
    if (d == Descricao::Nenhuma || descrito)
        return;
    descrito = true;
    if (d == Descricao::PlanoSaude) {
        // The plan's description always follows a blank, never a comma.
        m_valores.descOutros += QLatin1Char(' ') + linha.descricao;
        return;
    }
    QString texto;
    switch (d) {
    case Descricao::Lucros: texto = QString::fromUtf8(TextoLucros); break;
    case Descricao::AbonoPecuniario: texto = QString::fromUtf8(TextoAbono); break;
    case Descricao::SalarioFamilia: texto = QString::fromUtf8(TextoSalarioFamilia); break;
    default: texto = linha.descricao; break;
    }
    if (m_valores.descOutros.trimmed().isEmpty())
        m_valores.descOutros = texto;
    else
        m_valores.descOutros += QLatin1Char(',') + texto;
}

void Classificador::soma(const LinhaResultado &linha)
{
    const int mes = linha.datap.isValid() ? linha.datap.month() - 1 : 0;
    bool exclusivaAplicada = false;
    for (const Regra &r : *m_regras) {
        if (r.exclusiva && exclusivaAplicada)
            continue;
        if (!r.condicao(linha))
            continue;
        if (r.exclusiva)
            exclusivaAplicada = true;
        Acumulador &a = m_valores.acumuladores[size_t(r.alvo)];
        if (r.coluna == Coluna::Decimo)
            a.decimo += linha.valor;
        else
            a.meses[size_t(mes)] += linha.valor;
        descreve(r.descricao, linha);
    }
}

QString textoOutros(const Valores &v)
{
    return v[Alvo::Caixa04_07].total() > 0 ? v.descOutros : QString();
}

QString textoCaixa(double valor)
{
    return NumberField(valor, 16, 18);
}

} // namespace kx::taxes::dirf
