#include "taxes/DirfArquivo.h"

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

const QString LeiauteIdentificador = QStringLiteral("B3VH8RQ");

Campo lit(const char *texto)
{
    return {QLatin1String(texto), Forma::Literal};
}

Campo val(const char *nome, Forma f = Forma::ComoGravado)
{
    return {QLatin1String(nome), f};
}

// A value record: the twelve months and the 13th salary.
Linha valor(const char *codigo)
{
    Linha r{QLatin1String(codigo), {}};
    for (int m = 1; m <= 13; ++m)
        r.campos.push_back({QStringLiteral("m%1").arg(m), Forma::Centavos});
    return r;
}

const Linha RDirf{QStringLiteral("Dirf"),
                     {val("anoEntrega"), val("ano"), val("retificadora"), val("recibo"), val("leiaute")}};
const Linha RRespo{QStringLiteral("RESPO"),
                      {val("cpf"), val("nome"), val("ddd"), val("fone"), lit(""), lit(""), val("email")}};
const Linha RDecpf{QStringLiteral("DECPF"),
                      {val("cpf"), val("nome"), lit("N"), lit("N"), lit("N"), lit("N"), lit("N"), lit(""), lit(""),
                       lit("N"), lit(""), lit(""), lit(""), lit("")}};
const Linha RDecpj{QStringLiteral("DECPJ"),
                      {val("cnpj"), val("nome"), lit("0"), val("cpf"), lit("N"), lit("N"), lit("N"), lit("N"),
                       val("plano"), lit("N"), lit("N"), lit("N"), lit("")}};
const Linha RIdrec{QStringLiteral("IDREC"), {val("codigo")}};
const Linha RBpfdec{QStringLiteral("BPFDEC"),
                       {val("cpf"), val("nome"), lit(""), val("alimentando"), lit("N")}};
const Linha RRtrt = valor("RTRT");
const Linha RRiirp = valor("RIIRP");
const Linha RRtpo = valor("RTPO");
const Linha RRtdp = valor("RTDP");
const Linha RRtirf = valor("RTIRF");
const Linha RRtpa = valor("RTPA");
const Linha RInfpa{QStringLiteral("INFPA"), {val("cpf"), lit(""), val("nome"), lit("")}};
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

Campos meses(const Acumulador &a, bool comDecimo = true)
{
    Campos v;
    for (int m = 0; m < 12; ++m)
        v.insert(QStringLiteral("m%1").arg(m + 1), a.meses[size_t(m)]);
    v.insert(QStringLiteral("m13"), comDecimo ? QVariant(a.decimo) : QVariant(0.0));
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

std::pair<QString, QString> telefoneDirf(const QString &telefones)
{
    const QString digitos = SoDigitos(telefones);
    const QString numero = StrZero(digitos.mid(2, 9), 9);
    return {digitos.left(2), numero.startsWith(QLatin1Char('0')) ? numero.right(8) : numero};
}

GeracaoDirf::GeracaoDirf(Database *db, Transaction *tr, const OpcoesDirf &opcoes)
    : m_db(db)
    , m_tr(tr)
    , m_opcoes(opcoes)
    , m_valores(db, tr, {opcoes.ano, opcoes.inclusao, opcoes.limite})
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
    if (!m_deducaoLida) {
        m_deducaoDep = m_valores.deducaoDep();
        m_deducaoLida = true;
    }
    const auto responde = [this](const QString &t) { return pergunta ? pergunta(t) : Resposta::Nao; };
    kx::sped::Escritor e(saida, kx::sped::Moldura::SoDepois);

    const QList<Registro> lista =
        leRegistros(m_db, m_tr, grupoDoDeclarante(empresa, m_opcoes.rendimento, m_opcoes.ano));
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
                      {QStringLiteral("leiaute"), LeiauteIdentificador}});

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
    const auto [ddd, fone] = telefoneDirf(telefones);
    e.escreve(RRespo, {{QStringLiteral("cpf"), SoDigitos(m_opcoes.cpfResponsavel)},
                       {QStringLiteral("nome"), texto(m_opcoes.nomeResponsavel, 60)},
                       {QStringLiteral("ddd"), ddd},
                       {QStringLiteral("fone"), fone},
                       {QStringLiteral("email"), email}});

    const bool pj = !empresa.pessoaFisica();
    const bool plano = pj && m_valores.temPlano(lista);
    if (pj)
        e.escreve(RDecpj, {{QStringLiteral("cnpj"), StrZero(documento(empresa.cpfCnpj), 14)},
                           {QStringLiteral("nome"), texto(empresa.razaoSocial, 150)},
                           {QStringLiteral("cpf"), StrZero(documento(socios.cpfAssina), 11)},
                           {QStringLiteral("plano"), plano ? QStringLiteral("S") : QStringLiteral("N")}});
    else
        e.escreve(RDecpf, {{QStringLiteral("cpf"), StrZero(documento(empresa.cpfCnpj), 11)},
                           {QStringLiteral("nome"), texto(empresa.razaoSocial, 150)}});

    // A person without CPF is never declared: he is listed, and the user
    // may stop the run to fill it in.
    const auto semCpf = [&](const QString &nome) {
        m_memo << QStringLiteral("CPF do empregado ") + nome + QStringLiteral(" não está preenchido. Empresa: ")
                      + empresa.razaoSocial.trimmed();
        return responde(perguntaSemCpf(nome, empresa.razaoSocial)) == Resposta::Sim;
    };
    const auto beneficiario = [&](const Beneficiario &b, bool alimentando) {
        e.escreve(RBpfdec, {{QStringLiteral("cpf"), documento(b.cpf)},
                            {QStringLiteral("nome"), texto(b.nome, 60)},
                            {QStringLiteral("alimentando"), alimentando ? QStringLiteral("S") : QStringLiteral("N")}});
    };
    const auto dependentes = [&](const Beneficiario &b) {
        const double deducao = b.numDep * m_deducaoDep;
        if (centavos(deducao) <= 0)
            return;
        kx::sped::Valores v;
        for (int m = 0; m < 12; ++m)
            v.insert(QStringLiteral("m%1").arg(m + 1),
                     b.valores[Alvo::RendTrib].meses[size_t(m)] > 0 ? QVariant(deducao) : QVariant());
        v.insert(QStringLiteral("m13"), QVariant());
        e.escreve(RRtdp, v);
    };
    const auto escreveBloco = [&](const QList<Beneficiario> &bs, const char *codigo, bool socio) {
        bool idrec = true;
        int feitos = 0;
        avanca(0, int(lista.size()));
        for (const Beneficiario &b : bs) {
            feitos += 1;
            avanca(feitos, int(bs.size()));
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
            const Valores &v = b.valores;
            beneficiario(b, !socio && b.pensao() > 0);
            if (temValor(v[Alvo::RendTrib]))
                e.escreve(RRtrt, meses(v[Alvo::RendTrib]));
            if (!socio && v[Alvo::Indeniz].somaMeses() > 0)
                e.escreve(RRiirp, meses(v[Alvo::Indeniz], false));
            if (temValor(v[Alvo::PrevOficial]))
                e.escreve(RRtpo, meses(v[Alvo::PrevOficial]));
            dependentes(b);
            if (temValor(v[Alvo::IrRetido]))
                e.escreve(RRtirf, meses(v[Alvo::IrRetido]));
            if (socio) {
                if (b.lucros() > 0)
                    e.escreve(RRio, {{QStringLiteral("valor"), b.lucros()},
                                     {QStringLiteral("descricao"), QStringLiteral("Lucros distribuidos")}});
                const QString caixa = TiraPontos(m_opcoes.caixa0407.trimmed());
                double lido = 0;
                if (TryStrToFloat(caixa, lido) && lido > 0)
                    e.escreve(RRioCaixa, {{QStringLiteral("valor"), PreparaSefip(m_opcoes.caixa0407.trimmed())},
                                          {QStringLiteral("descricao"), documento(m_opcoes.caixa0407e.trimmed())}});
                continue;
            }
            if (b.pensao() > 0) {
                if (const auto dep = m_valores.primeiroDependente(b.ultimo.codEmp, b.ultimo.mat))
                    e.escreve(RInfpa, {{QStringLiteral("cpf"), StrZero(documento(dep->cpf), 11)},
                                       {QStringLiteral("nome"), PreparaSefip(dep->nome)}});
                e.escreve(RRtpa, meses(v[Alvo::Pensao]));
            }
            if (v[Alvo::OutrosIsentos].somaMeses() > 0 && !v.descOutros.trimmed().isEmpty())
                e.escreve(RRio, {{QStringLiteral("valor"), v[Alvo::OutrosIsentos].somaMeses()},
                                 {QStringLiteral("descricao"), documento(v.descOutros)}});
        }
        return true;
    };
    const bool assalariados = m_opcoes.rendimento != Rendimento::Autonomo;
    const bool autonomos = m_opcoes.rendimento != Rendimento::Assalariado;
    if (assalariados && !lista.isEmpty() && !escreveBloco(m_valores.beneficiarios0561(lista), "0561", false))
        return false;
    if (autonomos && !lista.isEmpty() && !escreveBloco(m_valores.beneficiarios0588(lista), "0588", true))
        return false;

    if (plano) {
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
                e.escreve(ROpse, {{QStringLiteral("cnpj"), QString()},
                                  {QStringLiteral("nome"), QString()},
                                  {QStringLiteral("ans"), QString()}});
                if (t.codch != ultimoItemSemCnpj)
                    m_memo << QStringLiteral("CNPJ plano de saude faltando, Provento: ") + t.codch + QLatin1Char(' ')
                                  + t.nome;
                ultimoItemSemCnpj = t.codch;
                ultimoCnpj.clear();
                algumOpse = false;
            } else {
                ultimoItemSemCnpj.clear();
                if (!algumOpse || t.cnpjPs != ultimoCnpj)
                    e.escreve(ROpse, {{QStringLiteral("cnpj"), StrZero(documento(t.cnpjPs), 14)},
                                      {QStringLiteral("nome"), texto(t.razaoSocialPs, 150)},
                                      {QStringLiteral("ans"), texto(t.ansPs, 6)}});
                ultimoCnpj = t.cnpjPs;
                algumOpse = true;
            }
            if (t.totPlano <= 0)
                continue;
            if (SoDigitos(t.cpf).isEmpty()) {
                if (semCpf(t.nome))
                    return false;
                continue;
            }
            e.escreve(RTpse, {{QStringLiteral("cpf"), documento(t.cpf)},
                              {QStringLiteral("nome"), texto(t.nome, 60)},
                              {QStringLiteral("valor"), t.totPlano}});
        }
    }

    int feitos = 0;
    const QList<Descontos> descontos = m_valores.descontos(lista);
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
                                                       + QStringLiteral(" : ") + kx::sped::valorPadrao(d.totDescontos)}});
    }
    e.escreve(RFim);
    m_valores.esquece();
    return true;
}

bool GeracaoDirf::executa(const QList<EmpresaDirf> &empresas)
{
    for (const EmpresaDirf &empresa : empresas) {
        if (empresa.filial())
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
            if (!assina && pergunta && pergunta(perguntaSemSocio(empresa.razaoSocial)) == Resposta::Sim)
                continue;
        }
        if (entrega)
            entrega(empresa, nomeArquivoDirf(m_opcoes.rendimento, m_opcoes.ano, empresa.razaoSocial));
    }
    if (progresso)
        progresso(0);
    return true;
}

} // namespace kx::taxes::dirf
