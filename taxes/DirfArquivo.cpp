#include "taxes/DirfArquivo.h"

#include "taxes/DirfLeiautes.h"

#include "common/FileRoutines.h"
#include "common/Money.h"
#include "common/NumberFormat.h"
#include "common/SpedFile.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/sys/ProgramFolder.h"
#include "registers/UEmpresasPesquisa.h"

#include <QFile>

namespace kx::taxes::dirf {

using kx::sped::Campo;
using kx::sped::Forma;
using Linha = kx::sped::Registro;
using Campos = kx::sped::Valores;

namespace arquivo_dirf {

using kx::sped::lit;
using kx::sped::val;

// A value record: the twelve months and the 13th salary.
Linha valor(const char *codigo)
{
    Linha r{QLatin1String(codigo), {}};
    for (int m = 1; m <= 13; ++m)
        r.campos.push_back({QStringLiteral("m%1").arg(m), Forma::Centavos});
    return r;
}

// A record of named fields followed by literal ones ("" for an empty field).
Linha registro(const char *codigo, std::initializer_list<const char *> nomes,
               std::initializer_list<const char *> literais = {})
{
    Linha r{QLatin1String(codigo), {}};
    for (const char *n : nomes)
        r.campos.push_back(val(n));
    for (const char *l : literais)
        r.campos.push_back(lit(l));
    return r;
}

const Linha RDirf = registro("Dirf", {"anoEntrega", "ano", "retificadora", "recibo", "leiaute"});
const Linha RRespo{QStringLiteral("RESPO"),
                      {val("cpf"), val("nome"), val("ddd"), val("fone"), lit(""), lit(""), val("email")}};
// The declarant's records of the layouts, by variant.
const Linha RDecpfA = registro("DECPF", {"cpf", "nome"}, {"N", "N", "N", "N", "N", "", "", "N", "", "", "", ""});
const Linha RDecpfB = registro("DECPF", {"cpf", "nome"}, {"N", "N", "N", "N", "N", "", ""});
const Linha RDecpfC = registro("DECPF", {"cpf", "nome"}, {"N", "N", "N", "N", "", ""});
const Linha RDecpjA{QStringLiteral("DECPJ"),
                       {val("cnpj"), val("nome"), lit("0"), val("cpf"), lit("N"), lit("N"), lit("N"), lit("N"),
                        val("plano"), lit("N"), lit("N"), lit("N"), lit("")}};
const Linha RDecpjB{QStringLiteral("DECPJ"),
                       {val("cnpj"), val("nome"), lit("0"), val("cpf"), lit("N"), lit("N"), lit("N"), lit("N"),
                        val("plano"), lit("N"), lit("N"), lit("")}};
const Linha RDecpjC{QStringLiteral("DECPJ"),
                       {val("cnpj"), val("nome"), lit("0"), val("cpf"), lit("N"), lit("N"), lit("N"), lit("N"),
                        lit("N"), lit("N"), lit("N"), lit("N"), lit("")}};
const Linha RDecpjD{QStringLiteral("DECPJ"),
                       {val("cnpj"), val("nome"), lit("0"), val("cpf"), lit("N"), lit("N"), lit("N"), lit("N"),
                        lit("N"), lit("N"), lit("N"), lit("")}};
const Linha RIdrec = registro("IDREC", {"codigo"});
const Linha RBpfdec{QStringLiteral("BPFDEC"), {val("cpf"), val("nome"), lit(""), val("alimentando"), lit("N")}};
const Linha RBpfdecC = registro("BPFDEC", {"cpf", "nome"}, {""});
const Linha RRtrt = valor("RTRT");
const Linha RRiirp = valor("RIIRP");
const Linha RRtpo = valor("RTPO");
const Linha RRtpp = valor("RTPP");
const Linha RRtdp = valor("RTDP");
const Linha RRtirf = valor("RTIRF");
const Linha RRtpa = valor("RTPA");
const Linha RInfpa{QStringLiteral("INFPA"), {val("cpf"), lit(""), val("nome"), lit("")}};
const Linha RInfpc = registro("INFPC", {"cnpj", "nome"});
const Linha RRio{QStringLiteral("RIO"), {val("valor", Forma::Centavos), val("descricao")}};
// The statement's box 04.07 as typed: its digits are the amount in cents.
const Linha RRioCaixa{QStringLiteral("RIO"), {val("valor"), val("descricao")}};
const Linha RPse{QStringLiteral("PSE"), {}};
const Linha ROpse{QStringLiteral("OPSE"), {val("cnpj"), val("nome"), val("ans")}};
const Linha RTpse{QStringLiteral("TPSE"), {val("cpf"), val("nome"), val("valor", Forma::Centavos)}};
const Linha RInf{QStringLiteral("INF"), {val("cpf"), val("texto")}};
const Linha RFim{QStringLiteral("FIMDirf"), {}};

// A register text as the file takes it: folded, cut to the field, trimmed.
QString texto(const QString &s, int largura)
{
    return PreparaSefip(s.trimmed()).left(largura).trimmed();
}

QString documento(const QString &s)
{
    return PreparaSefip(s).trimmed();
}

qint64 centavos(double v)
{
    return kx::Money::of(v).cents();
}

// The 13th field of a value record.
enum class Decimo { Valor, Zero, Vazio };

Campos meses(const Acumulador &a, Decimo d = Decimo::Valor)
{
    Campos v;
    for (int m = 0; m < 12; ++m)
        v.insert(QStringLiteral("m%1").arg(m + 1), a.meses[size_t(m)]);
    v.insert(QStringLiteral("m13"), d == Decimo::Valor ? QVariant(a.decimo) : d == Decimo::Zero ? QVariant(0.0) : QVariant());
    return v;
}

// Written when the months hold something or the 13th holds a cent.
bool temValor(const Acumulador &a)
{
    return a.somaMeses() > 0 || centavos(a.decimo) > 0;
}

struct Socios
{
    QString cpfAssina; // of the first that signs, or else of the last
    bool algumAssina = false;
};

} // namespace arquivo_dirf

using namespace arquivo_dirf;

bool EmpresaDirf::filial() const
{
    const QString t = cpfCnpj.trimmed();
    return PreparaSefip(t).size() == 14 && t.mid(11, 4) != QLatin1String("0001");
}

FiltroBeneficiarios grupoDoDeclarante(const EmpresaDirf &empresa, Rendimento rendimento, const AnoBase &ano)
{
    FiltroBeneficiarios f;
    f.codEmp = empresa.codEmp;
    f.cpfCnpj = empresa.cpfCnpj;
    f.grupo = true;
    f.rendimento = rendimento;
    f.ano = ano;
    return f;
}

bool EmpresaDirf::pessoaFisica() const
{
    return cpfCnpj.trimmed().size() == 14;
}

QString msgFaltaCpfResponsavel()
{
    return QStringLiteral("IMPORTANTE !!\r\nFalta cadastrar o CPF do responsável!!\r\nAcerte e retorne");
}

QString perguntaSemCpf(const QString &nome, const QString &empresa)
{
    return QStringLiteral("CPF do empregado ") + nome + QStringLiteral(" não está preenchido.\r\n Empresa: ")
           + empresa.trimmed() + QStringLiteral("\r\nDeseja acertar agora ?");
}

QString perguntaSemSocio(const QString &empresa)
{
    return QStringLiteral("Não possui sócio cadastrado que assine pela empresa\r\nSendo item obrigatório e não será "
                          "gerado para esta empresa\r\n")
           + empresa.trimmed()
           + QStringLiteral("\r\nVá no cadastro de empresas na aba sócios e inclua e/ou marque assina\r\nDeseja "
                            "acertar agora ?");
}

QString nomeArquivoDirf(Rendimento r, const AnoBase &ano, const QString &empresa)
{
    static const char *const prefixos[] = {"DIRF_ASS", "DIRF_AUT", "DIRF_ASS_AUT"};
    return NomeArquivoSeguro(QLatin1String(prefixos[int(r)]) + ano.texto + QLatin1Char('_')
                             + empresa.trimmed().left(15) + QStringLiteral(".TXT"));
}

std::pair<QString, QString> telefoneDirf(const QString &telefones, char variante)
{
    const QString digitos = SoDigitos(telefones);
    const QString numero = StrZero(digitos.mid(2, 9), 9);
    if (variante == 'B')
        return {digitos.left(2), numero.right(9)};
    return {digitos.left(2), numero.startsWith(QLatin1Char('0')) ? numero.right(8) : numero};
}

QString msgSemPis(const QString &nome, const QString &empresa)
{
    return QStringLiteral("PIS do empregado ") + nome.trimmed()
           + QStringLiteral(" não está preenchido: declarado sem rendimentos. Empresa: ") + empresa.trimmed();
}

QString msgInterrompidaSemCpf(const QString &nome, const QString &empresa)
{
    return QStringLiteral("Geração da DIRF interrompida para acertar o CPF de ") + nome.trimmed()
           + QStringLiteral(".\r\nEmpresa: ") + empresa.trimmed();
}

QString msgInterrompidaSemSocio(const QString &empresa)
{
    return QStringLiteral("Geração da DIRF interrompida para cadastrar o sócio que assina pela empresa ")
           + empresa.trimmed() + QLatin1Char('.');
}

namespace arquivo_dirf {

OpcoesValores opcoesValores(const OpcoesDirf &o, const LeiauteDirf *l)
{
    OpcoesValores v{o.ano, o.inclusao, o.limite};
    if (l) {
        v.regras0561 = &regras0561(*l);
        v.mesesPelaDemissao = l->mesesTrab == 'B';
        v.exigePis = l->exigePis;
        v.opcao5Filtra = l->opcao5Filtra;
    }
    return v;
}

} // namespace arquivo_dirf

GeracaoDirf::GeracaoDirf(Database *db, Transaction *tr, const OpcoesDirf &opcoes)
    : m_db(db)
    , m_tr(tr)
    , m_opcoes(opcoes)
    , m_leiaute(leiauteDirf(opcoes.ano.texto))
    , m_valores(db, tr, opcoesValores(opcoes, m_leiaute))
{
}

bool GeracaoDirf::responsavelValido() const
{
    return SoDigitos(m_opcoes.cpfResponsavel).size() == 11;
}

void GeracaoDirf::avanca(int feitos, int total)
{
    if (progresso)
        progresso(total > 0 ? 100 * feitos / total : 0);
}

bool GeracaoDirf::escreve(const EmpresaDirf &empresa, QIODevice &saida)
{
    if (!m_leiaute)
        return false;
    const LeiauteDirf &L = *m_leiaute;
    if (!m_deducaoLida) {
        m_deducaoDep = m_valores.deducaoDep();
        m_deducaoLida = true;
    }
    const auto responde = [this](const QString &t) { return pergunta ? pergunta(t) : Resposta::Nao; };
    kx::sped::Escritor e(saida, kx::sped::Moldura::SoDepois);

    FiltroBeneficiarios filtro = grupoDoDeclarante(empresa, m_opcoes.rendimento, m_opcoes.ano);
    filtro.grupo = L.empresas == 'A';
    const QList<Registro> lista = leRegistros(m_db, m_tr, filtro);
    m_valores.esquece();
    for (const Registro &r : lista)
        m_valores.preCarrega(r.codEmp);

    Socios socios;
    {
        Query q(m_db, m_tr);
        const kx::data::ConsultaSql c = kx::registers::consultaSocios(empresa.codEmp);
        q.setSql(c.sql);
        q.setParams(c.params);
        for (q.open(); !q.eof(); q.next()) {
            socios.cpfAssina = q.asString(QStringLiteral("CPF"));
            if (q.asString(QStringLiteral("ASSINA")).trimmed() == QLatin1String("S")) {
                socios.algumAssina = true;
                break;
            }
        }
    }

    e.escreve(RDirf, {{QStringLiteral("anoEntrega"), QString::number(m_opcoes.ano.ano() + 1)},
                      {QStringLiteral("ano"), m_opcoes.ano.texto},
                      {QStringLiteral("retificadora"), m_opcoes.retificadora ? QStringLiteral("S") : QStringLiteral("N")},
                      {QStringLiteral("recibo"), m_opcoes.retificadora ? m_opcoes.recibo.trimmed() : QString()},
                      {QStringLiteral("leiaute"), QLatin1String(L.identificador)}});

    QString telefones, email;
    {
        Query q(m_db, m_tr);
        q.setSql(QStringLiteral("SELECT TELEFONES, EMAIL FROM O_VARIAVEL"));
        q.open();
        if (!q.eof()) {
            telefones = q.asString(QStringLiteral("TELEFONES"));
            email = q.asString(QStringLiteral("EMAIL")).trimmed().left(50).trimmed();
        }
    }
    const auto [ddd, fone] = telefoneDirf(telefones, L.telefone);
    e.escreve(RRespo, {{QStringLiteral("cpf"), SoDigitos(m_opcoes.cpfResponsavel)},
                       {QStringLiteral("nome"), texto(m_opcoes.nomeResponsavel, 60)},
                       {QStringLiteral("ddd"), ddd},
                       {QStringLiteral("fone"), fone},
                       {QStringLiteral("email"), email}});

    const bool pj = !empresa.pessoaFisica();
    const bool plano = pj
                       && (L.indicadorPlano == 'A'   ? m_valores.temPlano(lista)
                           : L.indicadorPlano == 'B' ? m_valores.empresaTemPlano(empresa.codEmp)
                                                     : false);
    if (pj)
        e.escreve(L.decpj == 'A' ? RDecpjA : L.decpj == 'B' ? RDecpjB : L.decpj == 'C' ? RDecpjC : RDecpjD,
                  {{QStringLiteral("cnpj"), StrZero(documento(empresa.cpfCnpj), 14)},
                   {QStringLiteral("nome"), texto(empresa.razaoSocial, 150)},
                   {QStringLiteral("cpf"), StrZero(documento(socios.cpfAssina), 11)},
                   {QStringLiteral("plano"), plano ? QStringLiteral("S") : QStringLiteral("N")}});
    else
        e.escreve(L.decpf == 'A' ? RDecpfA : L.decpf == 'B' ? RDecpfB : RDecpfC,
                  {{QStringLiteral("cpf"), StrZero(documento(empresa.cpfCnpj), 11)},
                   {QStringLiteral("nome"), texto(empresa.razaoSocial, L.decpf == 'A' ? 150 : 60)}});
    // A person without CPF is never declared: he is listed, and the user
    // may stop the run to fill it in.
    const auto semCpf = [&](const QString &nome) {
        m_memo << QStringLiteral("CPF do empregado ") + nome + QStringLiteral(" não está preenchido. Empresa: ")
                      + empresa.razaoSocial.trimmed();
        if (responde(perguntaSemCpf(nome, empresa.razaoSocial)) != Resposta::Sim)
            return false;
        if (L.semCpfSim == 'B' && aviso)
            aviso(msgInterrompidaSemCpf(nome, empresa.razaoSocial));
        return true;
    };
    const auto beneficiario = [&](const Beneficiario &b, bool alimentando) {
        const Campos v{{QStringLiteral("cpf"), documento(b.cpf)},
                       {QStringLiteral("nome"), texto(b.nome, 60)},
                       {QStringLiteral("alimentando"), alimentando ? QStringLiteral("S") : QStringLiteral("N")}};
        e.escreve(L.bpfdec == 'C' ? RBpfdecC : RBpfdec, v);
    };
    // Every value record of the years that write them all, else only with a value.
    const auto valor = [&](const Linha &r, const Acumulador &a, bool temValor, Decimo d = Decimo::Valor) {
        if (!L.soComValor || temValor)
            e.escreve(r, meses(a, d));
    };
    const auto dependentes = [&](const Beneficiario &b) {
        const double deducao = b.numDep * m_deducaoDep;
        if (L.soComValor && centavos(deducao) <= 0)
            return;
        kx::sped::Valores v;
        for (int m = 0; m < 12; ++m)
            v.insert(QStringLiteral("m%1").arg(m + 1),
                     b.valores[Alvo::RendTrib].meses[size_t(m)] > 0 ? QVariant(deducao) : QVariant());
        v.insert(QStringLiteral("m13"), QVariant());
        e.escreve(RRtdp, v);
    };
    const auto rioCaixa = [&] {
        const QString caixa = TiraPontos(m_opcoes.caixa0407.trimmed());
        double lido = 0;
        if (TryStrToFloat(caixa, lido) && lido > 0)
            e.escreve(RRioCaixa, {{QStringLiteral("valor"), PreparaSefip(m_opcoes.caixa0407.trimmed())},
                                  {QStringLiteral("descricao"), documento(m_opcoes.caixa0407e.trimmed())}});
    };
    const auto registros0561 = [&](const Beneficiario &b) {
        const Valores &v = b.valores;
        const char r = L.registros0561;
        beneficiario(b, L.bpfdec == 'A' && b.pensao() > 0);
        valor(RRtrt, v[Alvo::RendTrib], temValor(v[Alvo::RendTrib]));
        if (r == 'A' || r == 'B')
            valor(RRiirp, v[Alvo::Indeniz], v[Alvo::Indeniz].somaMeses() > 0, Decimo::Zero);
        valor(RRtpo, v[Alvo::PrevOficial], temValor(v[Alvo::PrevOficial]));
        if (r == 'F')
            e.escreve(RRtpp, meses(v[Alvo::PrevPrivada]));
        dependentes(b);
        if (r == 'F')
            e.escreve(RRtpa, meses(v[Alvo::Pensao], Decimo::Vazio));
        if (!L.rtirfSoComValor || temValor(v[Alvo::IrRetido])) {
            if (r == 'E')
                e.escreve(RInfpc, {{QStringLiteral("cnpj"), StrZero(documento(empresa.cpfCnpj), 14)},
                                   {QStringLiteral("nome"), texto(empresa.razaoSocial, 150)}});
            e.escreve(RRtirf, meses(v[Alvo::IrRetido]));
        }
        if (r == 'A' && b.pensao() > 0) {
            if (const auto dep = m_valores.primeiroDependente(b.ultimo.codEmp, b.ultimo.mat))
                e.escreve(RInfpa, {{QStringLiteral("cpf"), StrZero(documento(dep->cpf), 11)},
                                   {QStringLiteral("nome"), PreparaSefip(dep->nome)}});
            e.escreve(RRtpa, meses(v[Alvo::Pensao]));
        }
        if (r == 'A' || r == 'B' || r == 'C') {
            if (v[Alvo::OutrosIsentos].somaMeses() > 0 && !v.descOutros.trimmed().isEmpty())
                e.escreve(RRio, {{QStringLiteral("valor"), v[Alvo::OutrosIsentos].somaMeses()},
                                 {QStringLiteral("descricao"),
                                  L.textoRio == 'S' ? documento(v.descOutros) : v.descOutros.trimmed()}});
        } else {
            rioCaixa();
        }
    };
    const auto registros0588 = [&](const Beneficiario &b) {
        const Valores &v = b.valores;
        const bool todos = L.registros0588 == 'B';
        beneficiario(b, false);
        if (todos || temValor(v[Alvo::RendTrib]))
            e.escreve(RRtrt, meses(v[Alvo::RendTrib]));
        if (todos || temValor(v[Alvo::PrevOficial]))
            e.escreve(RRtpo, meses(v[Alvo::PrevOficial]));
        if (todos)
            e.escreve(RRtpp, meses(Acumulador{}, Decimo::Zero));
        dependentes(b);
        if (todos)
            e.escreve(RRtpa, meses(Acumulador{}, Decimo::Vazio));
        if (todos || temValor(v[Alvo::IrRetido]))
            e.escreve(RRtirf, meses(v[Alvo::IrRetido]));
        if (b.lucros() > 0)
            e.escreve(RRio, {{QStringLiteral("valor"), b.lucros()},
                             {QStringLiteral("descricao"), QStringLiteral("Lucros distribuidos")}});
        rioCaixa();
    };
    const auto escreveBloco = [&](const QList<Beneficiario> &bs, const char *codigo, bool socio) {
        bool idrec = true;
        int feitos = 0;
        avanca(0, int(lista.size()));
        for (const Beneficiario &b : bs) {
            feitos += 1;
            avanca(feitos, int(bs.size()));
            if (!socio)
                for (const Registro &r : b.semPis)
                    if (r.cat < 700)
                        m_memo << msgSemPis(r.empregado, empresa.razaoSocial);
            if (!b.escrito)
                continue;
            if (b.semCpf) {
                if (semCpf(b.nome))
                    return false;
                continue;
            }
            if (idrec) {
                e.escreve(RIdrec, {{QStringLiteral("codigo"), QLatin1String(codigo)}});
                idrec = false;
            }
            if (socio)
                registros0588(b);
            else
                registros0561(b);
        }
        return true;
    };

    const auto opse = [&](const TitularPlano &t) {
        e.escreve(ROpse, {{QStringLiteral("cnpj"), StrZero(documento(t.cnpjPs), 14)},
                          {QStringLiteral("nome"), texto(t.razaoSocialPs, 150)},
                          {QStringLiteral("ans"), texto(t.ansPs, 6)}});
    };
    // The holder's amount; false when the run stops for his CPF.
    const auto tpse = [&](const TitularPlano &t) {
        if (t.totPlano <= 0)
            return true;
        if (SoDigitos(t.cpf).isEmpty())
            return !semCpf(t.nome);
        e.escreve(RTpse, {{QStringLiteral("cpf"), documento(t.cpf)},
                          {QStringLiteral("nome"), texto(t.nome, 60)},
                          {QStringLiteral("valor"), t.totPlano}});
        return true;
    };
    // Plans of the holders (A, B) or of each registration by operator (C).
    const auto planos = [&]() {
        if (L.planos == 'C') {
            e.escreve(RPse);
            QString ultimoCnpj;
            for (const TitularPlano &t : m_valores.planosPorRegistro(empresa.codEmp)) {
                if (t.cnpjPs.isEmpty())
                    continue;
                if (t.cnpjPs != ultimoCnpj)
                    opse(t);
                ultimoCnpj = t.cnpjPs;
                if (!tpse(t))
                    return false;
            }
            return true;
        }
        const QList<TitularPlano> titulares = m_valores.titularesPlano(empresa.codEmp);
        if (!titulares.isEmpty())
            e.escreve(RPse);
        QString ultimoCnpj, ultimoItemSemCnpj;
        bool algumOpse = false;
        int feitos = 0;
        for (const TitularPlano &t : titulares) {
            avanca(++feitos, int(titulares.size()));
            if (!t.decisao)
                continue;
            if (t.cnpjPs.isEmpty()) {
                if (L.planos == 'A')
                    e.escreve(ROpse, {{QStringLiteral("cnpj"), QString()},
                                      {QStringLiteral("nome"), QString()},
                                      {QStringLiteral("ans"), QString()}});
                if (t.codch != ultimoItemSemCnpj)
                    m_memo << (L.planos == 'A' ? QStringLiteral("CNPJ plano de saude faltando, Provento: ") + t.codch
                                                     + QLatin1Char(' ') + t.nome
                                               : QStringLiteral("O CNPJ do plano de saude não foi preechido, Provento: ")
                                                     + t.codch);
                ultimoItemSemCnpj = t.codch;
                if (L.planos == 'A') {
                    ultimoCnpj.clear();
                    algumOpse = false;
                }
            } else {
                ultimoItemSemCnpj.clear();
                if (!algumOpse || t.cnpjPs != ultimoCnpj)
                    opse(t);
                ultimoCnpj = t.cnpjPs;
                algumOpse = true;
            }
            if (!tpse(t))
                return false;
        }
        return true;
    };

    const auto informacoes = [&]() {
        const QList<Descontos> descontos = L.informacoes == 'A'   ? m_valores.descontos(lista)
                                           : L.informacoes == 'B' ? m_valores.descontosMe(lista)
                                                                  : m_valores.descontosMeEmpresa(empresa.codEmp);
        int feitos = 0;
        for (const Descontos &d : descontos) {
            avanca(++feitos, int(descontos.size()));
            if (d.totDescontos <= 0 || !d.decisao)
                continue;
            if (d.registro.semCpf()) {
                if (semCpf(d.registro.empregado))
                    return false;
                continue;
            }
            e.escreve(RInf, {{QStringLiteral("cpf"), documento(d.registro.cpf)},
                             {QStringLiteral("texto"), QStringLiteral("DESCONTO COM ")
                                                           + PreparaSefip(d.descDescontos).left(60).trimmed()
                                                           + QStringLiteral(" : ")
                                                           + kx::sped::valorPadrao(d.totDescontos)}});
        }
        return true;
    };

    const bool assalariados = m_opcoes.rendimento != Rendimento::Autonomo && !lista.isEmpty();
    const bool autonomos = m_opcoes.rendimento != Rendimento::Assalariado && !lista.isEmpty();
    // The plans and the complementary information of 2016 and 2015 stand
    // inside the 0561 block; in the later years after the 0588 block.
    const bool noBloco0561 = L.planos == 'C' || L.informacoes == 'C';
    if (assalariados) {
        if (!escreveBloco(m_valores.beneficiarios0561(lista), "0561", false))
            return false;
        if (noBloco0561 && plano && L.planos == 'C' && !planos())
            return false;
        if (noBloco0561 && L.informacoes == 'C' && !informacoes())
            return false;
    }
    if (autonomos && !escreveBloco(m_valores.beneficiarios0588(lista), "0588", true))
        return false;
    if (!noBloco0561) {
        if (plano && (L.planos == 'A' || L.planos == 'B') && !planos())
            return false;
        if ((L.informacoes == 'A' || L.informacoes == 'B') && !informacoes())
            return false;
    }
    e.escreve(RFim);
    m_valores.esquece();
    return true;
}

bool GeracaoDirf::executa(const QList<EmpresaDirf> &empresas)
{
    if (!m_leiaute)
        return false;
    for (const EmpresaDirf &empresa : empresas) {
        if (m_leiaute->empresas == 'A' && empresa.filial())
            continue;
        QFile editor(kx::sys::programFile(QStringLiteral("Editor.txt")));
        if (!editor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EInOutError(("Não foi possível gravar " + editor.fileName()).toStdString());
        editor.setProperty("path", editor.fileName());
        const bool seguiu = escreve(empresa, editor);
        editor.close();
        if (!seguiu)
            return false;
        if (!empresa.pessoaFisica()) {
            Query q(m_db, m_tr);
            q.setSql(QStringLiteral("SELECT count(*) FROM O_SOCIOS WHERE COD_EMP = :emp AND ASSINA = 'S'"));
            q.setParam(QStringLiteral("emp"), empresa.codEmp);
            q.open();
            const bool assina = !q.eof() && q.value(0).toInt() > 0;
            q.close();
            if (!assina && pergunta && pergunta(perguntaSemSocio(empresa.razaoSocial)) == Resposta::Sim) {
                if (m_leiaute->semSocioSim == 'A')
                    continue;
                if (aviso)
                    aviso(msgInterrompidaSemSocio(empresa.razaoSocial));
                return false;
            }
        }
        if (entrega)
            entrega(empresa, nomeArquivoDirf(m_opcoes.rendimento, m_opcoes.ano, empresa.razaoSocial));
    }
    if (progresso)
        progresso(0);
    return true;
}

} // namespace kx::taxes::dirf
