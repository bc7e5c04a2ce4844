#include "taxes/SefipConsolidacao.h"

#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "registers/UEmpresasPesquisa.h"
#include "taxes/SefipGeracao.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kx::taxes::sefip {

namespace {

const QString FormatoSql = QStringLiteral("MM/dd/yyyy");

// Blanks and control characters off both ends.
QString apara(const QString &s)
{
    qsizetype ini = 0;
    qsizetype fim = s.size();
    while (ini < fim && s.at(ini).unicode() <= 0x20)
        ++ini;
    while (fim > ini && s.at(fim - 1).unicode() <= 0x20)
        --fim;
    return s.mid(ini, fim - ini);
}

QStringList leLinhas(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(("Não foi possível ler o arquivo " + QDir::toNativeSeparators(caminho)).toStdString());
    QStringList linhas = kx::win1252::decode(f.readAll()).split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast(); // the break after the last line starts no line
    for (QString &l : linhas)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return linhas;
}

bool temTexto(const QStringList &linhas)
{
    return std::any_of(linhas.cbegin(), linhas.cend(), [](const QString &l) { return !apara(l).isEmpty(); });
}

void regrava(const QString &caminho, const QString &cabecalho, const QStringList &registros)
{
    QStringList re;
    re << cabecalho << registros << registro90();
    QFile f(caminho);
    const QByteArray dados = kx::win1252::encode(re.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size() || !f.flush())
        throw EInOutError(("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(caminho)).toStdString());
}

} // namespace

DatasPeriodo DatasPeriodo::de(const QString &cp)
{
    const Periodo p = Periodo::de(cp);
    DatasPeriodo d;
    if (!p.valido())
        return d;
    d.dataIni = p.ini;
    d.dataFim = p.fim;
    d.dataIniSQL = p.ini.toString(FormatoSql);
    d.dataFimSQL = p.fim.toString(FormatoSql);
    d.janela12Ini = p.janela12Ini().toString(FormatoSql);
    d.janela12Fim = d.dataFimSQL;
    return d;
}

QString periodoPadrao(const QDate &hoje)
{
    return hoje.addDays(-12).toString(QStringLiteral("MM/yyyy"));
}

bool mostraMes12(const QString &textoPeriodo)
{
    return textoPeriodo.left(2) == QLatin1String("12");
}

kx::data::ConsultaSql consultaEmpresas(const QString &codRec, const QString &pesquisa, int ordem)
{
    kx::registers::FiltroEmpresas f;
    f.atividade = 0;
    f.ordem = ordem;
    f.pesquisa = pesquisa;
    f.semPesquisa = {QStringLiteral("codrec = :codrec"), {{QStringLiteral("codrec"), codRec}}};
    return kx::registers::consultaEmpresas(f);
}

kx::data::ConsultaSql consultaAcmMes(int codEmp, const DatasPeriodo &d)
{
    return {QStringLiteral("select * from O_Acm_Mes\nWHERE cod_emp = :emp\nAND dataa >= :ini\nAND dataa <= :fim\n"
                           "ORDER BY dataa DESC"),
            {{QStringLiteral("emp"), codEmp},
             {QStringLiteral("ini"), QDateTime(d.dataIni.addMonths(-11), QTime(0, 0))},
             {QStringLiteral("fim"), QDateTime(d.dataFim, QTime(0, 0))}}};
}

void ConsolidacaoSefip::limpa()
{
    m_branco.clear();
    m_modalidade1.clear();
    m_cabecalhoBranco.clear();
    m_cabecalhoMod1.clear();
}

void ConsolidacaoSefip::jogaMemos(const QString &marcaModalidade, const QString &unidade)
{
    const bool branco = marcaModalidade == QLatin1String("B");
    if (!branco && marcaModalidade != QLatin1String("1"))
        return;
    const QStringList linhas =
        leLinhas(branco ? GeracaoSefip::sefipRe(unidade) : GeracaoSefip::sefipReModalidade1(unidade));
    QStringList &lista = branco ? m_branco : m_modalidade1;
    QString &cabecalho = branco ? m_cabecalhoBranco : m_cabecalhoMod1;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &l = linhas.at(i);
        if (i == 0) {
            if (l.startsWith(QLatin1String("00")) && cabecalho.isEmpty())
                cabecalho = apara(l);
            continue;
        }
        // The last line is the file's total: the run writes one of its own.
        if (i >= 2 && i == linhas.size() - 1)
            break;
        // Modality 1 repeats a record a company's passes both carry.
        if (!branco && i >= 3 && l == linhas.at(i - 1))
            continue;
        lista << apara(l);
    }
}

QString ConsolidacaoSefip::pastaArquivo(const QString &pastaBase, int codEmp, const Periodo &periodo)
{
    return QDir(pastaBase).filePath(QStringLiteral("SEFIP/%1/%2_%3")
                                        .arg(StrZero(QString::number(codEmp), 5))
                                        .arg(periodo.ano(), 4, 10, QLatin1Char('0'))
                                        .arg(periodo.mes(), 2, 10, QLatin1Char('0')));
}

Fechamento ConsolidacaoSefip::geraRE(const QString &unidade, Destino destino, const QString &pastaPrograma,
                                     const QList<EmpresaDaGeracao> &empresas, const Periodo &periodo)
{
    const QString reBranco = GeracaoSefip::sefipRe(unidade);
    const QString reMod1 = GeracaoSefip::sefipReModalidade1(unidade);
    const bool branco = temTexto(m_branco);
    const bool mod1 = temTexto(m_modalidade1);
    if (branco)
        regrava(reBranco, m_cabecalhoBranco, m_branco);
    if (mod1)
        regrava(reMod1, m_cabecalhoMod1, m_modalidade1);

    Fechamento f;
    const auto nativo = [](const QString &c) { return QDir::toNativeSeparators(c); };
    QString &m = f.mensagem;
    m = QStringLiteral("Geração Concluída.\r\n\r\n");
    if (branco && mod1)
        m += QStringLiteral("Arquivos gerados:\r\n") + nativo(reBranco) + QStringLiteral("\r\n") + nativo(reMod1)
             + QStringLiteral("\r\n\r\nAtenção: É necessário importar todos os arquivos gerados.");
    else if (branco || mod1)
        m += QStringLiteral("Arquivo gerado:\r\n") + nativo(branco ? reBranco : reMod1);
    else
        m += QStringLiteral("NENHUM ARQUIVO GERADO!");

    if (!empresas.isEmpty()) {
        m += QStringLiteral("\r\n\r\nEmpresas desta geração:");
        for (const EmpresaDaGeracao &e : empresas)
            m += QStringLiteral("\r\n") + StrZero(QString::number(e.codEmp), 5) + QStringLiteral(" - ")
                 + e.razaoSocial.trimmed();
    }

    // "N" and a run that wrote nothing leave the archive as it was: the
    // copies there may be the only ones of an earlier good run.
    if (destino == Destino::NaoGravar || (!branco && !mod1) || empresas.isEmpty())
        return f;

    const QString base = destino == Destino::Servidor ? pastaPrograma : unidade;
    const QString pasta = pastaArquivo(base, empresas.constLast().codEmp, periodo);
    QStringList falhas;
    for (const QString &sub : {QStringLiteral("Mod0"), QStringLiteral("Mod1")}) {
        const QString dir = QDir(pasta).filePath(sub);
        if (!QDir().mkpath(dir))
            falhas << nativo(dir);
        const QString alvo = QDir(dir).filePath(QStringLiteral("SEFIP.RE"));
        if (QFile::exists(alvo) && !QFile::remove(alvo) && !falhas.contains(nativo(dir)))
            falhas << nativo(alvo);
    }
    const auto arquiva = [&](const QString &origem, const QString &sub) {
        const QString alvo = QDir(QDir(pasta).filePath(sub)).filePath(QStringLiteral("SEFIP.RE"));
        if (QFile::exists(origem) && !QFile::copy(origem, alvo) && !falhas.contains(nativo(QFileInfo(alvo).path())))
            falhas << nativo(alvo);
    };
    if (branco)
        arquiva(reBranco, QStringLiteral("Mod0"));
    if (mod1)
        arquiva(reMod1, QStringLiteral("Mod1"));

    if (falhas.isEmpty()) {
        m += QStringLiteral("\r\n\r\nCópia arquivada em:\r\n") + nativo(pasta);
    } else {
        f.falhou = true;
        m += QStringLiteral("\r\n\r\nATENÇÃO: a cópia de arquivo não foi gravada em:\r\n")
             + falhas.join(QStringLiteral("\r\n"));
    }
    return f;
}

} // namespace kx::taxes::sefip
