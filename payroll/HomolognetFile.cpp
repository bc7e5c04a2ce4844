#include "payroll/HomolognetFile.h"

#include "common/Money.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/xml/DocumentoXml.h"

#include <algorithm>
#include <cmath>

namespace kx::payroll::homolognet {

using kx::xml::DocumentoXml;
using No = DocumentoXml::No;

QString textoLimpo(const QString &texto)
{
    return PreparaSefip(texto.trimmed());
}

QString dataCompacta(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString mesCompacto(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("yyyyMM")) : QString();
}

QString valorDuasCasas(double valor)
{
    QString t = FormatFloat(QStringLiteral("#,##0.00"), valor).left(18);
    return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString numeroSimples(double valor)
{
    QString t = FloatToStr(valor);
    return t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString contagem(int valor)
{
    return QString::number(valor);
}

double numeroReferencia(const QString &texto, const QString &onde)
{
    double v = 0;
    if (!TryStrToFloat(texto, v))
        throw RecusaHomolognet(QStringLiteral("A referência \"%1\" de %2 não é um número.\r\nNenhum arquivo foi gravado.")
                                   .arg(texto.trimmed(), onde));
    return v;
}

QDate inicioJanelaFerias(const QDate &admissao, const QDate &demissao)
{
    return std::max(admissao, demissao.addDays(-2550));
}

QDate inicioJanela13(const QDate &admissao, const QDate &demissao)
{
    return std::max(admissao, QDate(demissao.year(), 1, 1));
}

QDate inicioJanelaAfastamentos(const QDate &admissao, const QDate &demissao)
{
    return std::max(admissao, demissao.addDays(-1800));
}

bool avisaSindicato(const Empregado &e)
{
    if (e.sindicalizado && e.sindicatoAchado)
        return false;
    return e.demissao.isValid() && e.admissao.isValid() && e.admissao.daysTo(e.demissao) > 364;
}

QString nomeArquivo(const QString &mat)
{
    return QStringLiteral("TRCT_") + mat.trimmed() + QStringLiteral(".xml");
}

namespace {

QString preenche(const QString &valor, int n)
{
    return (valor + Espacos(n)).left(n);
}

QString ate(const QString &texto, int n)
{
    return Right(StrZero(texto, n), n);
}

bool comeca(const QString &descricao, std::initializer_list<const char *> textos)
{
    const QString d = descricao.toUpper();
    for (const char *t : textos)
        if (d.startsWith(QLatin1String(t)))
            return true;
    return false;
}

bool rubricaValorada(const Linha &l)
{
    return l.gprov == QLatin1String("SM") || l.gprov == QLatin1String("SH")
           || comeca(l.descricao, {"HORA EXTRA", "HORAS EXTRA", "ADICIONAL NOTURNO", "INSALUBRIDADE",
                                   "PERICULOSIDADE", "QUEBRA DE CAIXA"});
}

bool rubrica(const Linha &l)
{
    return rubricaValorada(l)
           || comeca(l.descricao, {"ADICIONAL TEMPO SER", "ADICIONAL DE TRANSF", "ADICIONAL TRANSF"});
}

QString onde(const Linha &l)
{
    return QStringLiteral("item %1 em %2").arg(l.codch.trimmed(), l.datap.toString(QStringLiteral("dd/MM/yyyy")));
}

// Days of absence by the item's unit: days as typed, hours over a day of 24.
double diasFalta(const Linha &l)
{
    const QString ref = l.referencia.trimmed();
    if (ref.isEmpty())
        return 0;
    const QString un = l.un.trimmed();
    if (un == QLatin1String("D") || un == QLatin1String("V"))
        return numeroReferencia(ref, onde(l));
    if (un == QLatin1String("H"))
        return numeroReferencia(ref, onde(l)) / 24.0;
    return 0;
}

class Escritor
{
public:
    explicit Escritor(const DadosHomolognet &d) : d(d), doc(QStringLiteral("Empregador")) {}

    QByteArray escreve()
    {
        if (!d.empregado.demissao.isValid() || !d.empregado.admissao.isValid())
            throw RecusaHomolognet(QStringLiteral("O empregado %1 não tem as datas de admissão e demissão no cadastro.\r\n"
                                                  "Nenhum arquivo foi gravado.").arg(d.empregado.mat.trimmed()));
        doc.declaraEspaco(d.espacoNomes);
        doc.declaraEspaco(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
        No raiz = doc.raiz();
        dadosIniciais(raiz);
        empregador(raiz);
        empregado(raiz);
        codigos(raiz);
        return doc.bytes("ISO-8859-1");
    }

private:
    const DadosHomolognet &d;
    DocumentoXml doc;

    No el(No pai, const char *nome) { return doc.elemento(pai, QLatin1String(nome)); }
    void tx(No pai, const char *nome, const QString &v) { doc.texto(pai, QLatin1String(nome), v); }

    void dadosIniciais(No raiz)
    {
        const Entradas &e = d.entradas;
        No g = el(raiz, "DadosIniciais");
        tx(g, "TPJornadaCumpridaIntegralmente", QStringLiteral("1"));
        tx(g, "TPJornadaSemana", QStringLiteral("1"));
        No f = el(g, "FormaCalculo");
        tx(f, "NRDuracaoAvisoPrevio", QStringLiteral("30"));
        tx(f, "TPCalculoMediasVariaveisDecimoTerceiro", QStringLiteral("2"));
        tx(f, "TPDecimoTerceiro", QStringLiteral("1"));
        tx(f, "NRDecimoTerceiroUltimosMesesQuantidade", e.decimoQtde.trimmed());
        tx(f, "NRDecimoTerceiroUltimosMesesMaiores", e.decimoMaiores.trimmed());
        tx(f, "TPCalculoMediasVariaveisFerias", QStringLiteral("2"));
        tx(f, "TPFerias", QStringLiteral("1"));
        tx(f, "NRFeriasUltimosMesesQuantidade", e.feriasQtde.trimmed());
        tx(f, "NRFeriasUltimosMesesMaiores", e.feriasMaiores.trimmed());
        tx(f, "TPCalculoMediasVariaveisAvisoPrevio", QStringLiteral("2"));
        tx(f, "NRAvisoPrevioUltimosMesesQuantidade", QStringLiteral("12"));
        tx(f, "NRAvisoPrevioUltimosMesesMaiores", QStringLiteral("12"));
    }

    void empregador(No raiz)
    {
        const Empresa &em = d.empresa;
        const QString doc14 = textoLimpo(em.cpfCnpj);
        if (textoLimpo(em.cartorio).size() == 12)
            tx(raiz, "TPInscricao", QStringLiteral("2"));
        else if (doc14.size() == 14)
            tx(raiz, "TPInscricao", QStringLiteral("1"));
        else if (doc14.size() == 12)
            tx(raiz, "TPInscricao", QStringLiteral("2"));
        tx(raiz, "NRCnpjCei", doc14);
        tx(raiz, "NORazaoSocial", textoLimpo(em.razaoSocial));

        const Empregado &e = d.empregado;
        if (e.sindicalizado && e.sindicatoAchado) {
            tx(raiz, "NRCnpjEspCees", ate(textoLimpo(e.cnpjSindicato), 14));
            tx(raiz, "NRCodigoSindicalEspCees", ate(textoLimpo(e.codigoSindicato), 15));
        }

        const QString codrec = em.codrec.trimmed();
        if ((codrec == QLatin1String("150") || codrec == QLatin1String("155")) && d.tomador.achado) {
            const QString cei = textoLimpo(d.tomador.ceiCnpj);
            if (cei.size() == 14)
                tx(raiz, "TPInscricaoTomadorObra", QStringLiteral("1"));
            else if (cei.size() == 12)
                tx(raiz, "TPInscricaoTomadorObra", QStringLiteral("2"));
            tx(raiz, "NRCnpjCeiTomadorObra", cei);
        } else {
            tx(raiz, "TPInscricaoTomadorObra", QStringLiteral("1"));
            tx(raiz, "NRCnpjCeiTomadorObra", QStringLiteral("00000000000000"));
        }

        tx(raiz, "Cnae", textoLimpo(em.ativi));
        No end = el(raiz, "Endereco");
        tx(end, "NRCep", textoLimpo(em.cep));
        tx(end, "EDLogradouro", textoLimpo(em.endereco));
        tx(end, "NREndereco", textoLimpo(em.numero));
        tx(end, "DSComplemento", complemento(em.complemento));
        tx(end, "NOBairro", textoLimpo(em.bairro));
        tx(end, "NOMunicipio", textoLimpo(em.cidade));
        tx(end, "SGUF", textoLimpo(em.estado));
    }

    static QString complemento(const QString &c)
    {
        return c.trimmed().isEmpty() ? QStringLiteral("DSComplemento0") : textoLimpo(c);
    }

    void empregado(No raiz)
    {
        const Empregado &e = d.empregado;
        No emp = el(raiz, "Empregado");
        tx(emp, "NRPisPasep", textoLimpo(e.pis));
        tx(emp, "NRCpf", textoLimpo(e.cpf));
        tx(emp, "NOEmpregado", textoLimpo(e.nome));
        tx(emp, "DTNascimento", dataCompacta(e.nascimento));
        tx(emp, "NOMae", textoLimpo(e.mae));
        No end = el(emp, "Endereco");
        tx(end, "NRCep", textoLimpo(e.cep));
        tx(end, "EDLogradouro", textoLimpo(e.endereco));
        const QString numero = textoLimpo(e.numero);
        tx(end, "NREndereco", numero == QLatin1String("0") ? QStringLiteral("1") : numero);
        tx(end, "DSComplemento", complemento(e.complemento));
        tx(end, "NOBairro", textoLimpo(e.bairro));
        tx(end, "NOMunicipio", textoLimpo(e.cidade));
        tx(end, "SGUF", textoLimpo(e.uf));
        tx(emp, "NRCtps", textoLimpo(e.nctps));
        tx(emp, "NRSerieCTPS", textoLimpo(e.sctps));
        tx(emp, "SGUfCtps", textoLimpo(e.ectps));

        No c = el(el(emp, "Contratos"), "Contrato");
        contrato(c);
        ferias(c);
        decimos(c);
        movimentacoes(c);
        financeiro(c);
        desconto(c);
    }

    void contrato(No c)
    {
        const Empregado &e = d.empregado;
        const Empresa &em = d.empresa;
        tx(c, "NRCbo", textoLimpo(e.cbo));
        const QString dissidio = em.mesdissidio.trimmed();
        tx(c, "DTBaseCategoriaProfissional",
           dissidio.isEmpty() ? QStringLiteral("1101") : StrZero(dissidio, 2) + QStringLiteral("01"));
        tx(c, "DTAdmissao", dataCompacta(e.admissao));
        tx(c, "NRTrabalhoSemanal", QStringLiteral("44"));
        tx(c, "DTAvisoPrevio", dataCompacta(e.aviso));
        tx(c, "DTAfastamento", dataCompacta(e.demissao));
        if (!e.causaAchada)
            throw RecusaHomolognet(QStringLiteral("A causa da rescisão \"%1\" não está na tabela de causas de afastamento.\r\n"
                                                  "Nenhum arquivo foi gravado.").arg(e.causa.trimmed()));
        tx(c, "TPCausaAfastamento", preenche(e.causaFgts2, 4));
        tx(c, "TPContratoTrabalho", e.tipoContrato.left(1));
        tx(c, "TPComprovacaoEmpregoDuranteAvisoPrevio", QStringLiteral("2"));
        tx(c, "TPEmpregadoDispensadoAvisoPrevio", QStringLiteral("2"));
        if (!d.linhasRescisao.isEmpty() && d.linhasRescisao.first().gprov == QLatin1String("PA"))
            tx(c, "VLPensaoAlimenticiaTRCT", StrZero(d.linhasRescisao.first().referencia.trimmed(), 4));
        tx(c, "PCPensaoAlimenticiaTRCT", QStringLiteral("0.00"));
        tx(c, "PCPensaoAlimenticiaFGTS", QStringLiteral("0.00"));
        tx(c, "TPCategoriaTrabalhador", preenche(e.categoria, 3));
        int familia = 0;
        for (const QDate &nasc : e.dependentes)
            if (nasc.isValid() && nasc.daysTo(d.entradas.primeiroDiaMes) / 365 < 14)
                ++familia;
        tx(c, "NRDependentesIR", contagem(int(e.dependentes.size())));
        tx(c, "NRDependentesSalarioFamilia", contagem(familia));
        tx(c, "DTTerminoContratoPrazoDeterminado",
           e.tipoContrato == QLatin1String("1") ? QString() : dataCompacta(e.demissao));
        tx(c, "TPContratoTempoParcial", QStringLiteral("2"));
        tx(c, "TPTrabalhador", em.fpas.trimmed() == QLatin1String("604") ? QStringLiteral("2") : QStringLiteral("1"));
        tx(c, "DTQuitacaoRescisao", dataCompacta(d.entradas.quitacao));
    }

    void ferias(No c)
    {
        if (d.ferias.isEmpty())
            return;
        No f = el(c, "Ferias");
        const QDate inicio = inicioJanelaFerias(d.empregado.admissao, d.empregado.demissao);
        for (const Periodo &p : d.ferias) {
            if (p.inicio < inicio)
                continue;
            No pa = el(f, "PeriodoAquisitivo");
            tx(pa, "DTInicio", dataCompacta(p.inicio));
            tx(pa, "DTFim", dataCompacta(p.fim));
            tx(pa, "TPQuitacaoFerias", QStringLiteral("1"));
            double total = 0;
            for (const Linha &l : p.faltas)
                total += diasFalta(l);
            tx(pa, "NRFaltas", total > 0 ? FloatToStr(total) : QStringLiteral("0"));
        }
    }

    // The whole days of a 13th-salary absence line: hours over a day of 8.
    static int falta13(const Linha &l)
    {
        const QString ref = l.referencia.trimmed();
        if (ref.isEmpty() || l.descricao.trimmed().toUpper().startsWith(QLatin1String("DESCANSO")))
            return 0;
        QString lido;
        for (QChar ch : ref) {
            if (lido.size() == 9 || !(ch.isDigit() || ch == QLatin1Char(',')))
                break;
            lido += ch;
        }
        if (lido.isEmpty())
            return 0;
        const double v = numeroReferencia(lido, onde(l));
        const double dias = l.un.trimmed() == QLatin1String("H") ? v / 8.0 : std::trunc(v);
        return int(std::nearbyint(dias));
    }

    void decimos(No c)
    {
        const Empregado &e = d.empregado;
        No ds = el(c, "DecimosTerceiros");
        No fi = el(el(ds, "DecimoTerceiro"), "FaltasInjustificadas");
        const QDate inicio = inicioJanela13(e.admissao, e.demissao);
        for (int m = inicio.month(); inicio.year() == e.demissao.year() && m <= e.demissao.month(); ++m) {
            bool algum = false;
            for (const Linha &l : d.faltas13) {
                if (l.datap.year() != e.demissao.year() || l.datap.month() != m)
                    continue;
                algum = true;
                No falta = el(fi, "FaltaInjustificada");
                const int n = falta13(l);
                if (n > 0) {
                    tx(falta, "DTAnoMes", mesCompacto(l.datap));
                    tx(falta, "NRFalta", contagem(n));
                }
            }
            if (!algum) {
                No falta = el(fi, "FaltaInjustificada");
                tx(falta, "DTAnoMes", QString::number(e.demissao.year()) + StrZero(QString::number(m), 2));
                tx(falta, "NRFalta", QStringLiteral("0"));
            }
        }
        for (const QDate &pago : d.decimosPagos) {
            No dt = el(ds, "DecimoTerceiro");
            tx(dt, "NRAno", QString::number(pago.year()));
            tx(dt, "STPago", QStringLiteral("1"));
        }
    }

    void movimentacoes(No c)
    {
        No ms = el(c, "Movimentacoes");
        for (const Afastamento &a : d.afastamentos) {
            const auto mov = [&](const QString &causa, bool achada, const QString &fgts, const QDate &data) {
                if (textoLimpo(causa).isEmpty())
                    return;
                if (!achada)
                    throw RecusaHomolognet(
                        QStringLiteral("A causa \"%1\" do afastamento de %2 não está na tabela de causas de afastamento.\r\n"
                                       "Nenhum arquivo foi gravado.")
                            .arg(causa.trimmed(), a.inicio.toString(QStringLiteral("dd/MM/yyyy"))));
                No m = el(ms, "Movimentacao");
                tx(m, "CDMotivo", preenche(fgts.trimmed(), 2));
                tx(m, "DTMovimentacao", dataCompacta(data));
            };
            mov(a.causaInicio, a.inicioAchado, a.fgtsInicio, a.inicio);
            mov(a.causaRetorno, a.retornoAchado, a.fgtsRetorno, a.retorno);
        }
    }

    void rubricaLinha(No rs, const Linha &l)
    {
        No r = el(rs, "Rubrica");
        const bool valorada = rubricaValorada(l);
        if (valorada) {
            tx(r, "CDTipoRubrica", l.rubrica);
            tx(r, "VLRubrica", valorDuasCasas(l.valor));
        }
        tx(r, "NRSequencialProduto", QStringLiteral("NRSequencialProduto0"));
        // "50%" and "30 d" are read without their sign; a plain quantity ("30",
        // "220") keeps every digit. A reference of 0 gives no base.
        QString ref = l.referencia.trimmed();
        if (ref.size() > 1 && !ref.back().isDigit())
            ref = ref.left(ref.size() - 1).trimmed();
        double perc = 0;
        if (!ref.isEmpty())
            perc = numeroReferencia(ref, onde(l));
        if (perc > 0)
            tx(r, "VLBaseCalculo", valorDuasCasas(centavos(l.valor / perc * 100)));
        const QString qtde = l.rubrica == QLatin1String("001") ? QStringLiteral("3") : QStringLiteral("2");
        tx(r, "NRQuantidadeProdutos", qtde);
        if (perc > 0)
            tx(r, "PCPercentualRubrica", valorDuasCasas(perc));
        tx(r, "NRHoras", qtde);
    }

    void financeiro(No c)
    {
        QList<Linha> linhas = d.salarios;
        std::stable_sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) {
            return a.datap != b.datap ? a.datap > b.datap : a.rubrica < b.rubrica;
        });
        No fin = el(c, "Financeiro");
        No sals = el(fin, "Salarios");
        const QString cod = d.empregado.codSalario.trimmed();
        const QString tipoSalario = cod == QLatin1String("H") ? QStringLiteral("1")
                                    : cod == QLatin1String("M") ? QStringLiteral("2") : QString();
        for (qsizetype i = 0; i < linhas.size();) {
            qsizetype fim = i;
            while (fim < linhas.size() && linhas[fim].datap == linhas[i].datap)
                ++fim;
            const Linha &primeira = linhas[i];
            No s = el(sals, "Salario");
            tx(s, "DTAnoMes", mesCompacto(primeira.datap));
            tx(s, "TPFormacao", primeira.gprov == QLatin1String("SM")   ? QStringLiteral("1")
                                : primeira.gprov == QLatin1String("SH") ? QStringLiteral("2")
                                                                        : QStringLiteral("3"));
            tx(s, "TPSalario", tipoSalario);
            const auto inicio = linhas.cbegin() + i, final = linhas.cbegin() + fim;
            if (std::any_of(inicio, final, rubrica)) {
                No rs = el(s, "Rubricas");
                for (auto it = inicio; it != final; ++it)
                    if (rubrica(*it))
                        rubricaLinha(rs, *it);
            }
            if (!std::all_of(inicio, final, rubrica)) {
                No ext = el(s, "RubricasExternas");
                for (qsizetype j = i; j < fim;) {
                    qsizetype k = j;
                    double soma = 0;
                    while (k < fim && linhas[k].codch == linhas[j].codch)
                        soma += linhas[k++].valor;
                    const Linha &l = linhas[j];
                    if (!rubrica(l)) {
                        const auto s1 = [](const QString &v) { return v == QLatin1String("S") ? QLatin1Char('1') : QLatin1Char('0'); };
                        No re = el(ext, "RubricaExterna");
                        tx(re, "CDRubricaExterna", l.rubrica);
                        tx(re, "VLVerbaRescisoria", valorDuasCasas(centavos(soma)));
                        tx(re, "CDIncidenteTributacao", QString(s1(l.fgts)) + s1(l.inss) + s1(l.ir));
                        tx(re, "CDIndicadorIntegracaoBaseCalculo", QString(3, s1(l.fe13)));
                    }
                    j = k;
                }
            }
            i = fim;
        }
        const int dia = d.empregado.demissao.day();
        const int dsr = int(std::nearbyint((dia - 7) / 7.0));
        tx(fin, "NRQuantidadeDsr", contagem(std::max(dsr, 0)));
        QString liquido = QStringLiteral("0.00");
        if (dia < 5) {
            // a value typed by hand: anything but a number spoils the file
            liquido = d.entradas.maiorRemuneracao.trimmed().remove(QLatin1Char('.'));
            double v = 0;
            if (liquido.isEmpty() || !TryStrToFloat(liquido, v))
                throw RecusaHomolognet(QStringLiteral("A remuneração do mês anterior \"%1\" não é um valor.\r\n"
                                                      "Nenhum arquivo foi gravado.")
                                           .arg(d.entradas.maiorRemuneracao.trimmed()));
            liquido.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        tx(fin, "VLSalarioLiquidoMesAnteriorRescisao", liquido);
    }

    void desconto(No c)
    {
        double adiant = 0, adiant13 = 0, faltas = 0, vt = 0, va = 0, sindical = 0;
        for (const Linha &l : d.mes) {
            if (l.gprov == QLatin1String("DA"))
                adiant += l.valor;
            if (l.gprov == QLatin1String("3D"))
                adiant13 += l.valor;
            if (l.gprov == QLatin1String("FA"))
                faltas += diasFalta(l);
            if (l.gprov == QLatin1String("VT"))
                vt += l.valor;
            if (comeca(l.descricao, {"VALE ALIMENT", "ALIMENT"}))
                va += l.valor;
            if (l.gprov == QLatin1String("SD"))
                sindical += l.valor;
        }
        const auto soma = [](double v) {
            v = centavos(v);
            return v > 0 ? numeroSimples(v) : QStringLiteral("0.00");
        };
        const QString zero = QStringLiteral("0.00");
        No ds = el(c, "Desconto");
        tx(ds, "VLAdiantamentoSalarial", soma(adiant));
        tx(ds, "VLAdiantamento13Salario", soma(adiant13));
        const int dias = int(std::trunc(faltas));
        tx(ds, "NRFaltas", dias > 0 ? contagem(dias) : QStringLiteral("0"));
        tx(ds, "VLValeTransporte", soma(vt));
        tx(ds, "VLValeAlimentacao", soma(va));
        tx(ds, "VLReembolsoVT", zero);
        tx(ds, "VLReembolsoVA", zero);
        tx(ds, "VLCreditoConsignado", zero);
        tx(ds, "VLIndenizacao", zero);
        // The employee's INSS and withheld tax are not private pension nor a
        // further deduction: the application would deduct them twice.
        tx(ds, "VLContribuicaoPrevidenciaPrivada", zero);
        tx(ds, "VLContribuicaoFapi", zero);
        tx(ds, "VLContribuicaoSindicalLaboral", soma(sindical));
        tx(ds, "VLOutrasDeducoesBaseCalculoIRRF", zero);
        tx(ds, "VLCompensacaoDiasSalarioFeriasMesAfastamento", zero);
        tx(ds, "VLComplementacaoIRRFRendimentoMesQuitacao", zero);
    }

    void codigos(No raiz)
    {
        No cs = el(raiz, "Codigos");
        for (const Codigo &k : d.codigos) {
            No c = el(cs, "Codigo");
            tx(c, "TPCodigo", k.rd == QLatin1String("R") ? QStringLiteral("2") : QStringLiteral("3"));
            tx(c, "CDCodigo", k.rubrica);
            tx(c, "DSCodigo", k.descricao);
        }
    }
};

} // namespace

QByteArray documento(const DadosHomolognet &d)
{
    return Escritor(d).escreve();
}

} // namespace kx::payroll::homolognet
